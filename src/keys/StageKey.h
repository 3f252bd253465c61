/*
 * Derives the enumerators from StageKey.inc, giving each one the hash of its name.
 */
#pragma once

#include "keys/HashedKey.h"

/// A place in the game.
enum class StageKey : int {
#define KEY(name) name = HashKeyName(#name),
#include "keys/members/StageKey.inc"
#undef KEY
};

std::span<const engine::EnumMember> DescribeEnum(StageKey);
using StageKeyDictionary = KeyDictionary<StageKey>;
