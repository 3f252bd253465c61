#pragma once

#include <string>
#include <vector>

#include "creatures/captives/CaptiveBehavior.h"

namespace QZ::Pelmu {

/// The captive at a stage's goal. She stays with her rescuer, whose actions remain locked: whoever listens to
/// `OnReleased` takes over.
class StagePrincessEroiBehavior : public CaptiveBehavior {
public:
    static void Describe(engine::Schema<StagePrincessEroiBehavior>& schema);

    void OnBittenHandler();
    void OnUnBittenHandler();

    /// For each parameter of her animator, its name if it is a trigger, and otherwise nothing.
    const std::vector<std::string>& AnimParameterList() const { return _animParameterList; }
    /// Reads that list from the animator. A scene that gives none gets this one.
    void UpdateAnimData();

    /// She has reached the player.
    engine::Signal<StagePrincessEroiBehavior&> OnReleased;

private:
    void OnCreate() override;

    void PlayFly() override;
    void PlayDelight() override;
    /// A princess thanks the player before her wings fall quiet.
    void Thank() override {
        PlayVoice();
        StopFlightSound();
    }
    void OnThanked() override { OnReleased(*this); }
    /// Reports an index that names no trigger, and gives an id that sets none.
    int TriggerHash(int index) const;

    std::vector<std::string> _animParameterList;
    int _flyAnimTriggerIndex = 0;
    int _bittenAnimTriggerIndex = 0;
    int _restraintAnimTriggerIndex = 0;
    int _delightTriggerIndex = 0;
    int _goalTriggerIndex = 0;

    int _flyHash = 0;
    int _bittenHash = 0;
    int _restraintHash = 0;
    int _delightHash = 0;
    int _goalIdleHash = 0;
};

}  // namespace QZ::Pelmu
