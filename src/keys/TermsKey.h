/*
 * Gives every name in TermsKey.inc an enumerator, with the name's hash as its value.
 */
#pragma once

#include "keys/HashedKey.h"

/// A paragraph of the terms.
enum class TermsKey : int {
#define KEY(name) name = HashKeyName(#name),
#include "keys/members/TermsKey.inc"
#undef KEY
};

std::span<const engine::EnumMember> DescribeEnum(TermsKey);
using TermsKeyDictionary = KeyDictionary<TermsKey>;
