#pragma once

#include <memory>
#include <vector>

#include "snake/interactions/IInteraction.h"

namespace engine {
class Material;
}

namespace QZ::Action {

/// Gives every pointer target its defaults and its selection flash.
class InteractionBase : public engine::Component, public virtual IInteraction {
public:
    static void Describe(engine::Schema<InteractionBase>& schema);

    engine::Transform& CachedTrans() const override { return GetTransform(); }
    engine::Transform& MoveInteractionTrans() const override { return CachedTrans(); }
    std::span<const engine::Ref<engine::Renderer>> Renderers() const override { return _renderers; }
    engine::Asset<engine::Texture> OverrideIcon() const override { return nullptr; }
    bool CanInteraction() const override { return false; }
    bool NeedToggleAction() const override { return false; }
    void Interact() override {}
    void FinishInteract() override {}
    void ActionEffect(const Model::SnakeActionData& actionData) override;

protected:
    /// Ends the flash, whose routine would not survive a deactivation.
    void OnDisable() override;

private:
    engine::Routine Flash(engine::Color color, float duration, engine::Vec2 offsetStep);
    void RemoveFlash();

    std::vector<engine::Ref<engine::Renderer>> _renderers;

    engine::Routine _effectCoroutine;
    std::shared_ptr<engine::Material> _flashMaterial;  ///< This target's own copy, made at its first flash.
};

}  // namespace QZ::Action
