#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"

namespace Tuvesk::Vuvorire::Utility {

/// Passes on its object's contacts, trigger and solid alike, each with the other object.
class ContactEventNotificator : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<ContactEventNotificator>& schema);

    engine::Signal<engine::Object&> OnEnter;
    /// Once a physics step for each collider that has entered and not left.
    engine::Signal<engine::Object&> OnStay;
    engine::Signal<engine::Object&> OnExit;

private:
    struct Contact {
        engine::Ref<engine::Collider> collider;
        engine::Ref<engine::Object> object;
    };

    void PhysicsUpdate() override;
    void OnDisable() override { _contacts.clear(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    void Enter(engine::Collider& collider, engine::Object& object);
    void Exit(const engine::Collider& collider, engine::Object& object);
    void Forget(const engine::Collider& collider);
    bool HasLiveCollider() const;

    std::vector<Contact> _contacts;
};

}  // namespace Tuvesk::Vuvorire::Utility
