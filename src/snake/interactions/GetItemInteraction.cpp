/*
 * Collects the item on its first click: plays the particles, sends the event with the item's pose,
 * hides the model, raises `OnGot` and schedules the object's destruction.
 */
#include "snake/interactions/GetItemInteraction.h"

#include "core/hub/SystemManager.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace QZ::Action {
namespace {

constexpr float kLingerTime = 2.0f;  ///< Seconds for the particles to play out.

}  // namespace

void GetItemInteraction::Describe(Schema<GetItemInteraction>& schema) {
    schema.Base<InteractionBase>()
        .Field("_eventKey", &GetItemInteraction::_eventKey)
        .Field("_particle", &GetItemInteraction::_particle)
        .Required("_modelObject", &GetItemInteraction::_modelObject);
}

void GetItemInteraction::Interact() {
    // The flag is set before anything is raised, so a further call does nothing, even during the
    // two seconds the object lingers.
    if (std::exchange(_isCollected, true)) return;
    if (_particle) _particle->Play();
    System::SystemManager::Instance()->Event().SendEvent(_eventKey, GetTransform().Position(),
                                                         GetTransform().Rotation());
    _modelObject->SetActive(false);
    OnGot(*this);
    GetObject().Destroy(kLingerTime);
}

}  // namespace QZ::Action
