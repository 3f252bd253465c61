/*
 * Turns each name listed in EffectKey.inc into an enumerator with the name's hash as value.
 */
#pragma once

#include "keys/HashedKey.h"

/// A pooled particle effect.
enum class EffectKey : int {
#define KEY(name) name = HashKeyName(#name),
#include "keys/members/EffectKey.inc"
#undef KEY
};

std::span<const engine::EnumMember> DescribeEnum(EffectKey);
using EffectKeyDictionary = KeyDictionary<EffectKey>;
