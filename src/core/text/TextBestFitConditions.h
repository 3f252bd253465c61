#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class Text;
}

/// Shrinks a UI text to fit once it runs to many lines, as longer translations do.
class TextBestFitConditions : public engine::Component {
public:
    static void Describe(engine::Schema<TextBestFitConditions>& schema);

    /// Measures again if the text has changed.
    void Check();
    void ApplyBestFit();

private:
    void Start() override;
    void Update() override;
    void TakeOwnSettings();

    int _thresholdLine = 5;
    engine::Ref<engine::Text> _targetText;  ///< the one on its own object when unset
    int _limitMin = 15;                     ///< font size
    bool _isAutoCheck = true;

    int _limitMax = 0;  ///< 0 until the text's own settings have been taken
    bool _isBackupBestFit = false;
    std::string _compareText;
};
