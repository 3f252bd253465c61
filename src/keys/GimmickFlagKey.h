/*
 * Makes an enumerator of each name in GimmickFlagKey.inc, so moving a line there leaves every
 * value unchanged.
 */
#pragma once

#include "keys/HashedKey.h"

/// A puzzle whose solution is remembered.
enum class GimmickFlagKey : int {
#define KEY(name) name = HashKeyName(#name),
#include "keys/members/GimmickFlagKey.inc"
#undef KEY
};

std::span<const engine::EnumMember> DescribeEnum(GimmickFlagKey);
using GimmickFlagKeyDictionary = KeyDictionary<GimmickFlagKey>;
