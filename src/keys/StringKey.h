#pragma once

#include "keys/HashedKey.h"

/// A row of the main text table.
enum class StringKey : int {
#define KEY(name) name = HashKeyName(#name),
#include "keys/members/StringKey.inc"
#undef KEY
};

std::span<const engine::EnumMember> DescribeEnum(StringKey);
using StringKeyDictionary = KeyDictionary<StringKey>;
