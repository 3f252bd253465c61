#pragma once

#include "keys/HashedKey.h"

/// What the player announces on the bus.
enum class PlayerEventKey : int {
#define KEY(name) name = HashKeyName(#name),
#include "keys/members/PlayerEventKey.inc"
#undef KEY
};

std::span<const engine::EnumMember> DescribeEnum(PlayerEventKey);
using PlayerEventKeyDictionary = KeyDictionary<PlayerEventKey>;
