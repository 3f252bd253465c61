#pragma once

#include "engine/render/Texture.h"
#include "snake/interactions/InteractionBase.h"

namespace QZ::Action {

/// Something worth a look: it flashes and colours the pointer, and a click does nothing more.
class GazeInteraction : public InteractionBase, public IGazeInteraction {
public:
    static void Describe(engine::Schema<GazeInteraction>& schema) {
        schema.Base<InteractionBase>().Field("_overrideIcon", &GazeInteraction::_overrideIcon);
    }

    engine::Asset<engine::Texture> OverrideIcon() const override { return _overrideIcon; }
    bool CanInteraction() const override { return true; }

private:
    engine::Asset<engine::Texture> _overrideIcon;
};

}  // namespace QZ::Action
