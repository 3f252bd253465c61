/*
 * Registers the fields that say how the pointer looks, so that they can be set as data, and picks
 * the pointer's colour from the kind of interaction it is given. Describe ties each name to a
 * member, and GetActionColor reads the colours back without changing anything.
 */
#include "snake/actions/SnakeActionData.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "snake/interactions/IInteraction.h"

using namespace engine;

namespace QZ::Action::Model {

void SnakeActionData::Describe(Schema<SnakeActionData>& schema) {
    schema.Field("FlashMaterial", &SnakeActionData::FlashMaterial)
        .Field("NonReactionIcon", &SnakeActionData::NonReactionIcon)
        .Field("SelectDelayTime", &SnakeActionData::SelectDelayTime)
        .Field("ReticleDuration", &SnakeActionData::ReticleDuration)
        .Field("UVSpped", &SnakeActionData::UVSpped)
        .Field("ReticleSize", &SnakeActionData::ReticleSize)
        .Field("ReticleRingSize", &SnakeActionData::ReticleRingSize)
        .Field("MoveColor", &SnakeActionData::MoveColor)
        .Field("BiteColor", &SnakeActionData::BiteColor)
        .Field("TalkColor", &SnakeActionData::TalkColor)
        .Field("GazeColor", &SnakeActionData::GazeColor)
        .Field("UnknownColor", &SnakeActionData::UnknownColor)
        .Field("UIColor", &SnakeActionData::UIColor);
}

// The first matching kind wins, so an interaction that is both a bite and a move gets BiteColor.
// Anything that matches none of the five tests gets UnknownColor.
Color SnakeActionData::GetActionColor(const IInteraction* interaction) const {
    if (IsKind<IBiteInteraction>(interaction)) return BiteColor;
    if (IsKind<IMoveInteraction>(interaction)) return MoveColor;
    if (IsKind<ITalkInteraction>(interaction)) return TalkColor;
    if (IsKind<IGazeInteraction>(interaction)) return GazeColor;
    if (IsKind<IUIInteraction>(interaction)) return UIColor;
    return UnknownColor;
}

}  // namespace QZ::Action::Model
