#pragma once

#include <functional>

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"

namespace QZ::Gimmick {

/// On a switch's foundation: hears the cap come down onto it, and part from it again.
class SwitchGimmickTrigger : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<SwitchGimmickTrigger>& schema);

    std::function<void()> OnTrigger;
    std::function<void()> OnUntrigger;

    bool ContinuousTriggerMode() const { return _continuousTriggerMode; }
    void SetContinuousTriggerMode(bool isContinuous) { _continuousTriggerMode = isContinuous; }
    bool HasTriggerd() const { return _hasTriggerd; }
    void SetHasTriggerd(bool hasTriggerd) { _hasTriggerd = hasTriggerd; }

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    bool _continuousTriggerMode = true;
    bool _hasTriggerd = false;
};

}  // namespace QZ::Gimmick
