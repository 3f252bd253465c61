#pragma once

#include "engine/Engine.h"
#include "keys/EloiKey.h"

namespace QZ::System {
class EloiModel;
}

/// Marks a captive in a stage: it records the rescue, and hides one who was rescued in an earlier visit.
class Eloi : public engine::Component {
public:
    static void Describe(engine::Schema<Eloi>& schema);

    /// A clone.
    std::shared_ptr<QZ::System::EloiModel> Model() const;
    /// Does not save: the rescue reaches the file with the next save.
    void Release();

private:
    void Start() override;

    EloiKey _eloiKey = EloiKey::NoSet;
    bool _alwaysShow = false;
};
