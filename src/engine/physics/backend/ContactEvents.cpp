/*
 * Hands the contacts and joint breaks gathered during a step to the listeners on the objects
 * concerned. Contacts go first, to both sides in turn, then the breaks, after which each broken
 * joint is destroyed. Listeners may change the world as they run, so presence is checked again
 * before each event.
 */
#include "engine/physics/backend/ContactEvents.h"

#include "engine/physics/Body.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/ForEachComponent.h"
#include "engine/scene/World.h"

namespace engine::backend {
namespace {

template <class Call>
void TellListeners(Object& object, Call call) {
    ForEachComponent<ContactListener>(object, [&](ContactListener& listener) {
        // Asked for each listener, since the one before may have switched the object off.
        if (object.IsActive()) Guarded(&object, [&] { call(listener); });
    });
}

bool IsPresent(const Collider* collider) {
    return collider != nullptr && collider->IsActiveAndEnabled() && !collider->GetObject().IsDoomed();
}

/// One side of a contact, as it was before any listener could change it.
struct Side {
    explicit Side(Collider& party) : collider(party), owner(&party.GetObject()) {
        if (const Body* body = party.GetBody()) owner = &body->GetObject();
    }

    Collider& collider;
    Object* owner;
};

// `sign` turns the vectors to the receiver's view: a normal of (0, 1, 0) reaches the second side
// as (0, -1, 0).
void TellSide(const ContactEvent& event, const Side& own, const Side& other, float sign) {
    const Collision collision{own.collider, other.collider,      *other.owner,
                              event.point,  event.normal * sign, event.relativeVelocity * sign};
    const auto call = [&](ContactListener& listener) {
        if (event.isTrigger) {
            event.isEnter ? listener.OnTriggerEnter(other.collider) : listener.OnTriggerExit(other.collider);
        } else {
            event.isEnter ? listener.OnCollisionEnter(collision) : listener.OnCollisionExit(collision);
        }
    };
    TellListeners(own.collider.GetObject(), call);
    // A body on another object, such as a parent, hears of it too. On the same object its
    // listeners have already been told.
    if (own.owner != &own.collider.GetObject()) TellListeners(*own.owner, call);
}

}  // namespace

void ContactEvents::Deliver() {
    for (const ContactEvent& event : _contacts) {
        if (!IsPresent(event.first) || !IsPresent(event.second)) continue;
        // Both sides are recorded before either is told, so the second still learns the owner as
        // it was if a listener of the first moves things about.
        const Side first(*event.first);
        const Side second(*event.second);
        TellSide(event, first, second, 1.0f);
        TellSide(event, second, first, -1.0f);
    }
    _contacts.clear();

    for (const Ref<Joint>& joint : _breaks) {
        if (!joint || joint->GetObject().IsDoomed()) continue;
        const float force = Length(joint->CurrentForce());
        TellListeners(joint->GetObject(), [force](ContactListener& listener) { listener.OnJointBreak(force); });
        joint->DestroyComponent();
    }
    _breaks.clear();
}

}  // namespace engine::backend
