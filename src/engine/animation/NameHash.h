#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace engine {

/// The id of an animator parameter, or of a state's full path ("Base Layer.Idle"): the text's CRC-32, signed.
constexpr int NameHash(std::string_view name) {
    constexpr std::uint32_t kPolynomial = 0xEDB88320u;
    std::uint32_t crc = ~0u;
    for (const char letter : name) {
        crc ^= static_cast<unsigned char>(letter);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1u) != 0 ? kPolynomial : 0u);
    }
    return static_cast<int>(~crc);
}

/// An argument that takes a name or its `NameHash` alike.
struct NameId {
    constexpr NameId(int nameHash) : hash(nameHash) {}
    template <std::convertible_to<std::string_view> Text>
    constexpr NameId(const Text& name) : hash(NameHash(name)) {}

    int hash;
};

}  // namespace engine
