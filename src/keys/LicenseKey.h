#pragma once

#include "keys/HashedKey.h"

/// A paragraph of the licence text.
enum class LicenseKey : int {
#define KEY(name) name = HashKeyName(#name),
#include "keys/members/LicenseKey.inc"
#undef KEY
};

std::span<const engine::EnumMember> DescribeEnum(LicenseKey);
using LicenseKeyDictionary = KeyDictionary<LicenseKey>;
