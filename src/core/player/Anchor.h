#pragma once

#include <string>

#include "engine/Engine.h"

namespace QZ::System {

/// Marks a pose at which the player's rig can be placed.
class Anchor : public engine::Component {
public:
    engine::Vec3 Position() const { return GetTransform().Position(); }
    engine::Quat Rotation() const { return GetTransform().Rotation(); }
    engine::Vec3 Forward() const { return GetTransform().Forward(); }
};

/// Where the player enters a stage: the anchor that the stage's model names, else the main one.
class StartAnchor : public Anchor {
public:
    static void Describe(engine::Schema<StartAnchor>& schema);

    bool IsMainStartAnchor() const { return _isMainStartAnchor; }
    const std::string& AnchorID() const { return _anchorID; }

private:
    bool _isMainStartAnchor = true;
    std::string _anchorID;
};

}  // namespace QZ::System
