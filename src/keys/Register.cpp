/*
 * Makes the layer and tag constants known to the registry by name. Layers are added as pairs of
 * name and number, tags as bare strings. Both groups follow the order of their headers, and a
 * constant added there must be added here too, since nothing derives these lists.
 */
#include "keys/Register.h"

#include "engine/assets/Registry.h"
#include "keys/LayerDef.h"
#include "keys/TagDef.h"

using namespace engine;

void RegisterKeys(Registry& registry) {
    // Layer 0, Default, is not added here. The names are typed out by hand, so the compiler does
    // not check them against the constants.
    registry.AddLayer("TransparentFX", LayerDef::TransparentFX);
    registry.AddLayer("IgnoreRaycast", LayerDef::IgnoreRaycast);
    registry.AddLayer("Water", LayerDef::Water);
    registry.AddLayer("UI", LayerDef::UI);
    registry.AddLayer("Player", LayerDef::Player);
    registry.AddLayer("Switch", LayerDef::Switch);
    registry.AddLayer("Gimmick", LayerDef::Gimmick);
    registry.AddLayer("LOD", LayerDef::LOD);
    registry.AddLayer("Event", LayerDef::Event);
    registry.AddLayer("IgnorePlayer", LayerDef::IgnorePlayer);
    registry.AddLayer("Balancer", LayerDef::Balancer);
    registry.AddLayer("GroundHitOnly", LayerDef::GroundHitOnly);
    registry.AddLayer("Ground", LayerDef::Ground);
    registry.AddLayer("Item", LayerDef::Item);
    registry.AddLayer("JointNode", LayerDef::JointNode);
    registry.AddLayer("JointController", LayerDef::JointController);

    using namespace TagDef;
    // The directive above lets the tags stand unqualified. Untagged is the one TagDef constant
    // left out. The composite snake tags are entries of their own beside their halves, because an
    // object carries the joined string as its tag.
    for (std::string_view tag : {Respawn,
                                 Finish,
                                 EditorOnly,
                                 MainCamera,
                                 Player,
                                 GameController,
                                 Switch,
                                 Undefined,
                                 Interference,
                                 NonOccluder,
                                 Ground,
                                 RepairArea,
                                 Tree,
                                 SnakeHeadBone,
                                 IgnoreSnakeBone,
                                 PlayerLOD_Inside,
                                 PlayerLOD_Outside,
                                 Fire,
                                 Water,
                                 NonBombCollision,
                                 StageObjects,
                                 SnakeNode,
                                 SnakeBero,
                                 SnakeBody,
                                 SnakeHead,
                                 SnakeNodeSnakeBero,
                                 SnakeNodeSnakeBody,
                                 SnakeNodeSnakeHead,
                                 Bomb,
                                 Cannon,
                                 MoveNutsStopper}) {
        // The views refer to string literals, which outlive this loop and the call.
        registry.AddTag(tag);
    }
}
