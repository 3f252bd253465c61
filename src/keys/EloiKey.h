/*
 * Builds the enumerators from EloiKey.inc; renaming an entry there changes its value, the name's
 * hash.
 */
#pragma once

#include "keys/HashedKey.h"

/// A captive creature.
enum class EloiKey : int {
#define KEY(name) name = HashKeyName(#name),
#include "keys/members/EloiKey.inc"
#undef KEY
};

std::span<const engine::EnumMember> DescribeEnum(EloiKey);
using EloiKeyDictionary = KeyDictionary<EloiKey>;
