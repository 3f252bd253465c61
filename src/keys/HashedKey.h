#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Names.h"

// A key's value is the hash of its name, so saves survive a reordering of its family. The members of each family are
// listed once, in keys/members/, ending with `NoSet`. `engine::EnumName` and `engine::ParseEnum` work on all of them.

/// h = h * 31 + c over the UTF-16 code units of a UTF-8 `name`.
constexpr int HashKeyName(std::string_view name) {
    constexpr std::uint32_t kFactor = 31;
    std::uint32_t hash = 0;
    const char* next = name.data();
    const char* const end = next + name.size();
    while (next != end) {
        std::uint32_t code = static_cast<unsigned char>(*next++);
        if (code >= 0xC0) {
            int trailing = code >= 0xF0 ? 3 : (code >= 0xE0 ? 2 : 1);
            code &= 0x3Fu >> trailing;
            for (; trailing > 0 && next != end; --trailing) code = code << 6 | (*next++ & 0x3Fu);
        }
        if (code > 0xFFFF) {  // a surrogate pair
            hash = hash * kFactor + 0xD800 + ((code - 0x10000) >> 10);
            code = 0xDC00 + (code & 0x3FF);
        }
        hash = hash * kFactor + code;
    }
    return static_cast<int>(hash);
}

/// The member with exactly this name. Throws `std::invalid_argument` when there is none.
template <class Key>
Key ParseKey(std::string_view name) {
    if (const auto key = engine::ParseEnum<Key>(name)) return *key;
    throw std::invalid_argument("'" + std::string(name) + "' is no " + engine::TypeName(typeid(Key)));
}

/// Every member but `NoSet`, in declaration order.
template <class Key>
std::vector<Key> KeysInDeclarationOrder() {
    std::vector<Key> keys;
    for (const engine::EnumMember& member : engine::EnumMembers<Key>()) keys.push_back(static_cast<Key>(member.value));
    std::erase(keys, Key::NoSet);
    return keys;
}

/// Every member but `NoSet`, ascending by value read as unsigned.
template <class Key>
std::vector<Key> KeysInValueOrder() {
    std::vector<Key> keys = KeysInDeclarationOrder<Key>();
    std::ranges::sort(keys, {}, [](Key key) { return static_cast<std::uint32_t>(key); });
    return keys;
}

/// Maps a family's keys to their dense indices, which count in declaration order and leave out `NoSet`.
template <class Key>
class KeyDictionary {
public:
    static int Count() { return static_cast<int>(engine::EnumMembers<Key>().size()) - 1; }

    /// 0 for a key that has no index, just as for the first key.
    static int GetIndex(Key key) {
        const auto members = engine::EnumMembers<Key>();
        for (std::size_t index = 0; index + 1 < members.size(); ++index) {
            if (members[index].value == static_cast<int>(key)) return static_cast<int>(index);
        }
        return 0;
    }

    /// `NoSet` for an index that no key has.
    static Key GetKey(int index) {
        if (index < 0 || index >= Count()) return Key::NoSet;
        return static_cast<Key>(engine::EnumMembers<Key>()[index].value);
    }
};
