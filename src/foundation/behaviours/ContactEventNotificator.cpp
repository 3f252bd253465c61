/*
 * Turns trigger and collision callbacks into enter, stay and exit signals. Enter and Exit keep a
 * list of touching colliders, and PhysicsUpdate raises OnStay from it after dropping those that
 * are gone or switched off.
 */
#include "foundation/behaviours/ContactEventNotificator.h"

#include "engine/physics/Collider.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {

void ContactEventNotificator::Describe(Schema<ContactEventNotificator>& schema) {
    schema.Event("OnEnter", &ContactEventNotificator::OnEnter)
        .Event("OnStay", &ContactEventNotificator::OnStay)
        .Event("OnExit", &ContactEventNotificator::OnExit);
}

void ContactEventNotificator::PhysicsUpdate() {
    if (_contacts.empty()) return;
    // A collider that is switched off, on either side, leaves without an exit.
    if (!HasLiveCollider()) _contacts.clear();
    // Removes dead references as well, before the loop below dereferences the objects.
    std::erase_if(_contacts, [](const Contact& contact) {
        return !contact.object || !contact.collider || !contact.collider->IsActiveAndEnabled();
    });
    // By index, since a handler may deactivate this object.
    for (std::size_t i = 0; i < _contacts.size(); ++i) OnStay(*_contacts[i].object);
}

void ContactEventNotificator::OnTriggerEnter(Collider& other) {
    Enter(other, other.GetObject());
}

void ContactEventNotificator::OnTriggerExit(Collider& other) {
    Exit(other, other.GetObject());
}

void ContactEventNotificator::OnCollisionEnter(const Collision& collision) {
    Enter(collision.other, collision.otherObject);
}

void ContactEventNotificator::OnCollisionExit(const Collision& collision) {
    Exit(collision.other, collision.otherObject);
}

void ContactEventNotificator::Enter(Collider& collider, Object& object) {
    // Removing an earlier entry keeps one for each collider, so a repeated enter does not double
    // OnStay.
    Forget(collider);
    _contacts.push_back({&collider, &object});
    OnEnter(object);
}

void ContactEventNotificator::Exit(const Collider& collider, Object& object) {
    // The list is up to date before handlers run, and OnExit is raised even if the collider was
    // not in it.
    Forget(collider);
    OnExit(object);
}

void ContactEventNotificator::Forget(const Collider& collider) {
    std::erase_if(_contacts, [&](const Contact& contact) { return contact.collider == &collider; });
}

bool ContactEventNotificator::HasLiveCollider() const {
    const Ref<Collider> own = GetComponentInChildren<Collider>();
    // One live collider is enough, so the full search runs only if the first one found is not
    // active.
    if (own && own->IsActiveAndEnabled()) return true;
    return std::ranges::any_of(GetComponentsInChildren<Collider>(), &Collider::IsActiveAndEnabled);
}

}  // namespace Tuvesk::Vuvorire::Utility
