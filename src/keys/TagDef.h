/*
 * Holds the tag strings and the comparison that understands joined snake tags. An object has one
 * tag string, so a part that is both a node and a piece of the snake carries a composite, and a
 * plain == against either half would fail. Callers pass the object's own tag first and the wanted
 * tag second.
 */
#pragma once

#include <string_view>

/// The tags that scene objects can carry.
namespace TagDef {

inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";
inline constexpr std::string_view Switch = "Switch";
inline constexpr std::string_view Undefined = "Undefined";
inline constexpr std::string_view Interference = "Interference";
inline constexpr std::string_view NonOccluder = "NonOccluder";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view RepairArea = "RepairArea";
inline constexpr std::string_view Tree = "Tree";
inline constexpr std::string_view SnakeHeadBone = "SnakeHeadBone";
inline constexpr std::string_view IgnoreSnakeBone = "IgnoreSnakeBone";
inline constexpr std::string_view PlayerLOD_Inside = "PlayerLOD_Inside";
inline constexpr std::string_view PlayerLOD_Outside = "PlayerLOD_Outside";
inline constexpr std::string_view Fire = "Fire";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view NonBombCollision = "NonBombCollision";
inline constexpr std::string_view StageObjects = "StageObjects";
inline constexpr std::string_view SnakeNode = "SnakeNode";
inline constexpr std::string_view SnakeBero = "SnakeBero";
inline constexpr std::string_view SnakeBody = "SnakeBody";
inline constexpr std::string_view SnakeHead = "SnakeHead";
// The slash has no meaning to the code; IsTagSplits recognises these three strings as wholes, and
// a new composite needs its own line there.
inline constexpr std::string_view SnakeNodeSnakeBero = "SnakeNode/SnakeBero";
inline constexpr std::string_view SnakeNodeSnakeBody = "SnakeNode/SnakeBody";
inline constexpr std::string_view SnakeNodeSnakeHead = "SnakeNode/SnakeHead";
inline constexpr std::string_view Bomb = "Bomb";
inline constexpr std::string_view Cannon = "Cannon";
inline constexpr std::string_view MoveNutsStopper = "MoveNutsStopper";

/// Whether an object tagged `objectTag` counts as tagged `checkTag`: a composite snake tag counts as both its halves.
constexpr bool IsTagSplits(std::string_view objectTag, std::string_view checkTag) {
    // Covers plain tags, and also a composite checked against itself.
    if (objectTag == checkTag) return true;
    // The test works in one direction: "SnakeNode/SnakeBero" counts as "SnakeNode", but
    // "SnakeNode" does not count as "SnakeNode/SnakeBero".
    if (objectTag == SnakeNodeSnakeBero) return checkTag == SnakeNode || checkTag == SnakeBero;
    if (objectTag == SnakeNodeSnakeBody) return checkTag == SnakeNode || checkTag == SnakeBody;
    if (objectTag == SnakeNodeSnakeHead) return checkTag == SnakeNode || checkTag == SnakeHead;
    // Whole strings are compared, so "SnakeHeadBone" does not count as "SnakeHead".
    return false;
}

}  // namespace TagDef
