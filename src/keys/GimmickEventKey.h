#pragma once

#include "keys/HashedKey.h"

/// What a gimmick announces on the bus.
enum class GimmickEventKey : int {
#define KEY(name) name = HashKeyName(#name),
#include "keys/members/GimmickEventKey.inc"
#undef KEY
};

std::span<const engine::EnumMember> DescribeEnum(GimmickEventKey);
using GimmickEventKeyDictionary = KeyDictionary<GimmickEventKey>;
