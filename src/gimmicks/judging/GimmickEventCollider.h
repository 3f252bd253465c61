#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "keys/GimmickEventKey.h"

namespace QZ::System {

/// A trigger that counts what is inside it and, when judged, posts on the bus whether that is the number it needs.
class GimmickEventCollider : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<GimmickEventCollider>& schema);

    /// Posts only when the outcome differs from the last one.
    void Judge();
    /// Forgets every contact, and judges.
    void TimeBack();
    void SendEvent(bool flag) const;

private:
    void Start() override { _isUpdateForceJudge = true; }
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool Counts(const engine::Collider& other) const;

    GimmickEventKey _eventID = GimmickEventKey::DOOR_OPEN;
    engine::Ref<engine::Collider> _collider;  ///< the only one that counts; any does when unset
    int _index = 0;
    int _needCollisionNum = 0;  ///< exactly; 0 switches judging off
    bool _isSendFailed = true;
    bool _isAutoJudge = false;  ///< judge at every entry and exit

    std::vector<engine::Ref<engine::Collider>> _entryColliders;
    int _contactNum = 0;
    bool _isComplete = false;
    bool _isUpdateForceJudge = false;
};

}  // namespace QZ::System
