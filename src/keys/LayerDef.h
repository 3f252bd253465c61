/*
 * Names the physics layers twice, as numbers and as one-bit masks derived from them, so a changed
 * number carries over to its mask. A number and a mask are both plain int, and the compiler will
 * not catch one used for the other.
 */
#pragma once

/// The physics layers.
namespace LayerDef {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
// As a number this is 4, but 4 read as a mask is the bit of layer 2, IgnoreRaycast.
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Player = 8;
inline constexpr int Switch = 9;
inline constexpr int Gimmick = 10;
inline constexpr int LOD = 11;
inline constexpr int Event = 12;
inline constexpr int IgnorePlayer = 13;
inline constexpr int Balancer = 14;
inline constexpr int GroundHitOnly = 15;
inline constexpr int Ground = 16;
inline constexpr int Item = 17;
inline constexpr int JointNode = 18;
inline constexpr int JointController = 19;
}  // namespace LayerDef

/// Each layer as a mask of one bit.
namespace LayerMaskDef {
// Layer 0 gives 1 << 0 = 1, not an empty mask.
inline constexpr int Default = 1 << LayerDef::Default;
inline constexpr int TransparentFX = 1 << LayerDef::TransparentFX;
inline constexpr int IgnoreRaycast = 1 << LayerDef::IgnoreRaycast;
inline constexpr int Water = 1 << LayerDef::Water;
inline constexpr int UI = 1 << LayerDef::UI;
// Masks combine with |: Player and Ground give 256 + 65536 = 65792.
inline constexpr int Player = 1 << LayerDef::Player;
inline constexpr int Switch = 1 << LayerDef::Switch;
inline constexpr int Gimmick = 1 << LayerDef::Gimmick;
inline constexpr int LOD = 1 << LayerDef::LOD;
inline constexpr int Event = 1 << LayerDef::Event;
inline constexpr int IgnorePlayer = 1 << LayerDef::IgnorePlayer;
inline constexpr int Balancer = 1 << LayerDef::Balancer;
inline constexpr int GroundHitOnly = 1 << LayerDef::GroundHitOnly;
inline constexpr int Ground = 1 << LayerDef::Ground;
inline constexpr int Item = 1 << LayerDef::Item;
inline constexpr int JointNode = 1 << LayerDef::JointNode;
inline constexpr int JointController = 1 << LayerDef::JointController;
}  // namespace LayerMaskDef
