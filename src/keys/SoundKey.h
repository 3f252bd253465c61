#pragma once

#include "keys/HashedKey.h"

/// A row of the sound table: BGM_ music, PH_ performance, AMB_ ambience, JNG_ jingle, SE_ effect.
enum class SoundKey : int {
#define KEY(name) name = HashKeyName(#name),
#include "keys/members/SoundKey.inc"
#undef KEY
};

std::span<const engine::EnumMember> DescribeEnum(SoundKey);
using SoundKeyDictionary = KeyDictionary<SoundKey>;
