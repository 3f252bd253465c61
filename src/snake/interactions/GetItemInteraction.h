/*
 * Declares a click target whose flag turns `CanInteraction` false for good after the first
 * `Interact`.
 */
#pragma once

#include "keys/GimmickEventKey.h"
#include "snake/interactions/InteractionBase.h"

namespace engine {
class ParticleSystem;
}

namespace QZ::Action {

/// An item that a click collects, once.
class GetItemInteraction : public InteractionBase, public IGetItemInteraction {
public:
    static void Describe(engine::Schema<GetItemInteraction>& schema);

    bool CanInteraction() const override { return !_isCollected; }
    void Interact() override;

private:
    GimmickEventKey _eventKey = GimmickEventKey::CRYSTAL_FLY;
    engine::Ref<engine::ParticleSystem> _particle;
    // Required by the schema, whereas `_particle` may be left empty.
    engine::Ref<engine::Object> _modelObject;

    bool _isCollected = false;
};

}  // namespace QZ::Action
