#pragma once

#include "keys/HashedKey.h"

/// A paragraph of the privacy policy.
enum class PrivacyKey : int {
#define KEY(name) name = HashKeyName(#name),
#include "keys/members/PrivacyKey.inc"
#undef KEY
};

std::span<const engine::EnumMember> DescribeEnum(PrivacyKey);
using PrivacyKeyDictionary = KeyDictionary<PrivacyKey>;
