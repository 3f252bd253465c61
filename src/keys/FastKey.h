/*
 * Expands FastKey.inc into enumerators whose values depend on their names, not on their positions.
 */
#pragma once

#include "keys/HashedKey.h"

/// A fast-travel point.
enum class FastKey : int {
#define KEY(name) name = HashKeyName(#name),
#include "keys/members/FastKey.inc"
#undef KEY
};

std::span<const engine::EnumMember> DescribeEnum(FastKey);
using FastKeyDictionary = KeyDictionary<FastKey>;
