#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "foundation/sound/SoundSource.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace QZ::Action {
class BiteInteraction;
}

namespace QZ::System {

/// A puzzle piece that must not be lost: when it touches a repair area, such as the water or a pit, while the snake is
/// not holding it, it flies home on a high arc, turning upright, and is a physical object again. Home is where it
/// was made. One that `_holdsAtHome` hangs there, kinematic, until something lets it fall again.
class Repairable : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<Repairable>& schema);

    bool IsBited() const;
    bool IsRepairing() const { return _isAnimation; }
    /// Flies home, unless it is already on its way.
    void Repair();

protected:
    virtual void OnRepairEnd() {}
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool IsRepairArea(const engine::Object& other) const { return other.Tag() == _repairAreaTagName; }

    engine::Ref<Action::BiteInteraction> _biteInteraction;

private:
    void OnCreate() override;
    void PhysicsEnable(bool enable) const;
    engine::Routine FlyHome();

    float _duration = 3.0f;  ///< seconds
    bool _holdsAtHome = false;
    engine::Vec3 _repairPosition{0.0f};
    engine::Quat _repairRotation = engine::kIdentity;
    engine::Ref<engine::Body> _rigidbody;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    bool _isAnimation = false;
    std::string _repairAreaTagName = "RepairArea";
    Tuvesk::Vuvorire::Sound::SoundSource _loopSE;
    engine::Routine _flight;
};

/// A piece that must stay inside its repair areas: it flies home once it has left them all, or when the snake lets go
/// of it outside them, or when it falls into a repair area on the water.
class RepairableTriggerExit : public Repairable {
public:
    static void Describe(engine::Schema<RepairableTriggerExit>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnRepairEnd() override;
    void Released();

    int _areaCountBited = 0;  ///< areas left less areas entered, while held
    std::vector<const engine::Collider*> _unBitedList;
};

}  // namespace QZ::System
