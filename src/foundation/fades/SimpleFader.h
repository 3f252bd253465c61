#pragma once

#include "foundation/fades/Fader.h"

namespace Tuvesk::Vuvorire::Utility {

/// Fades the `Fade` on its object in and out. No fade goes on once this is destroyed.
class SimpleFader : public engine::Component {
public:
    static void Describe(engine::Schema<SimpleFader>& schema);

    void FadeIn(engine::Callback callback = {});
    /// Stops the latest fade-in.
    void FadeOut(engine::Callback callback = {});

private:
    void OnCreate() override;
    void OnDestroy() override;
    std::shared_ptr<Fader> Run(std::shared_ptr<FadeCommandBase> command);

    float _fadeTime = 2.0f;  ///< seconds
    bool _autoFadeIn = false;

    std::shared_ptr<Fader> _fader;  ///< That of the latest fade-in.
    std::vector<std::shared_ptr<Fader>> _faders;
};

}  // namespace Tuvesk::Vuvorire::Utility
