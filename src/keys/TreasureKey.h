/*
 * Lists the treasures as enumerators generated from TreasureKey.inc, each valued by its name's
 * hash.
 */
#pragma once

#include "keys/HashedKey.h"

/// A treasure.
enum class TreasureKey : int {
#define KEY(name) name = HashKeyName(#name),
#include "keys/members/TreasureKey.inc"
#undef KEY
};

std::span<const engine::EnumMember> DescribeEnum(TreasureKey);
using TreasureKeyDictionary = KeyDictionary<TreasureKey>;
