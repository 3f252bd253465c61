#pragma once

#include "engine/Engine.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace QZ::Action {
class IInteraction;
}

namespace QZ::Action::Model {

/// How the pointer shows each kind of target.
struct SnakeActionData {
    static void Describe(engine::Schema<SnakeActionData>& schema);

    engine::Color GetActionColor(const IInteraction* interaction) const;

    engine::Asset<engine::Material> FlashMaterial;
    engine::Asset<engine::Texture> NonReactionIcon;
    float SelectDelayTime = 1.0f;  ///< The length of the selection flash, in seconds.
    float ReticleDuration = 0.8f;  ///< The length of the ring's reaction, in seconds.
    engine::Vec2 UVSpped;          ///< How far the flash's texture scrolls each frame.
    float ReticleSize = 1.0f;      ///< The ring's size when it has settled on a target.
    float ReticleRingSize = 0.0f;  ///< Its thickness then.
    engine::Color MoveColor{0.0f, 0.0f, 1.0f};
    engine::Color BiteColor{1.0f, 0.0f, 0.0f};
    engine::Color TalkColor{0.0f, 1.0f, 0.0f};
    engine::Color GazeColor{1.0f, 0.0f, 1.0f};
    engine::Color UnknownColor{0.0f, 1.0f, 1.0f};  ///< For no target, and for items.
    engine::Color UIColor{1.0f, 0.92156863f, 0.015686275f};
};

}  // namespace QZ::Action::Model
