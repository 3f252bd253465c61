/*
 * Supplies the table of names and values behind each key family. The tables expand the same lists
 * as the enums, so names, values and order agree between the two. The function argument is unnamed
 * because only its type matters: it selects the overload for a family.
 */
#include "keys/Keys.h"

using namespace engine;

// The key headers undefine their own KEY, which leaves the name free for this form. It stays
// defined to the end of the file, as each table below expands it.
#define KEY(name) {#name, HashKeyName(#name)},

std::span<const EnumMember> DescribeEnum(EffectKey) {
    // Static storage is required: the returned span only points at the array, and a plain local
    // would be gone after the return.
    static constexpr EnumMember kMembers[] = {
#include "keys/members/EffectKey.inc"
    };
    return kMembers;
}

std::span<const EnumMember> DescribeEnum(EloiKey) {
    static constexpr EnumMember kMembers[] = {
#include "keys/members/EloiKey.inc"
    };
    return kMembers;
}

std::span<const EnumMember> DescribeEnum(FastKey) {
    static constexpr EnumMember kMembers[] = {
#include "keys/members/FastKey.inc"
    };
    return kMembers;
}

std::span<const EnumMember> DescribeEnum(GimmickEventKey) {
    static constexpr EnumMember kMembers[] = {
#include "keys/members/GimmickEventKey.inc"
    };
    return kMembers;
}

std::span<const EnumMember> DescribeEnum(GimmickFlagKey) {
    static constexpr EnumMember kMembers[] = {
#include "keys/members/GimmickFlagKey.inc"
    };
    return kMembers;
}

std::span<const EnumMember> DescribeEnum(LicenseKey) {
    static constexpr EnumMember kMembers[] = {
#include "keys/members/LicenseKey.inc"
    };
    return kMembers;
}

std::span<const EnumMember> DescribeEnum(PlayerEventKey) {
    static constexpr EnumMember kMembers[] = {
#include "keys/members/PlayerEventKey.inc"
    };
    return kMembers;
}

std::span<const EnumMember> DescribeEnum(PrivacyKey) {
    static constexpr EnumMember kMembers[] = {
#include "keys/members/PrivacyKey.inc"
    };
    return kMembers;
}

std::span<const EnumMember> DescribeEnum(SoundKey) {
    static constexpr EnumMember kMembers[] = {
#include "keys/members/SoundKey.inc"
    };
    return kMembers;
}

std::span<const EnumMember> DescribeEnum(StageKey) {
    static constexpr EnumMember kMembers[] = {
#include "keys/members/StageKey.inc"
    };
    return kMembers;
}

std::span<const EnumMember> DescribeEnum(StringKey) {
    static constexpr EnumMember kMembers[] = {
#include "keys/members/StringKey.inc"
    };
    return kMembers;
}

std::span<const EnumMember> DescribeEnum(TermsKey) {
    static constexpr EnumMember kMembers[] = {
#include "keys/members/TermsKey.inc"
    };
    return kMembers;
}

// A further family needs a function like this one, or calls to the DescribeEnum that its header
// declares will not link.
std::span<const EnumMember> DescribeEnum(TreasureKey) {
    static constexpr EnumMember kMembers[] = {
#include "keys/members/TreasureKey.inc"
    };
    return kMembers;
}
