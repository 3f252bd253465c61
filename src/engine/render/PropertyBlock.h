/*
 * Keys shader values by a hash of the property's name, worked out at compile time for the
 * constants here. Numbers, colours and vectors share one four-part value, while a texture sits
 * beside it in the same entry, so setting one leaves the other alone.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class Texture;

/// Stands for the name of a shader property: `constexpr PropertyId kSize("_Size");`.
class PropertyId {
public:
    constexpr PropertyId() = default;
    // 32-bit FNV-1a: xor first, then multiply, wrapping modulo 2^32. "a" gives (2166136261 ^ 97) *
    // 16777619 = 0xE40C292C. The cast keeps bytes above 127 from being sign-extended where `char`
    // is signed.
    constexpr explicit PropertyId(std::string_view name) : _hash(kFnvBasis) {
        for (const char letter : name) _hash = (_hash ^ static_cast<unsigned char>(letter)) * kFnvPrime;
    }

    // Compares hashes alone, so two names with the same hash would be one property.
    constexpr bool operator==(const PropertyId&) const = default;

private:
    static constexpr std::uint32_t kFnvBasis = 2166136261u;
    static constexpr std::uint32_t kFnvPrime = 16777619u;

    std::uint32_t _hash = 0;
};

inline constexpr PropertyId kColorProperty("_Color");
inline constexpr PropertyId kEmissionColorProperty("_EmissionColor");
inline constexpr PropertyId kMainTextureProperty("_MainTex");

/// Values of shader properties. On a renderer they take precedence over its materials' without copying those.
/// What was never set reads as zero.
class PropertyBlock {
public:
    // Stored as (value, 0, 0, 0), so reading 2 back as a colour gives red 2 and alpha 0.
    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0.0f, 0.0f, 0.0f)); }
    void SetColor(PropertyId id, const Color& color) { SetVector(id, Vec4(color.r, color.g, color.b, color.a)); }
    void SetVector(PropertyId id, const Vec4& value) { Slot(id).value = value; }
    void SetTexture(PropertyId id, Asset<Texture> texture) { Slot(id).texture = std::move(texture); }

    // True once either a value or a texture was set.
    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    const Texture* GetTexture(PropertyId id) const;

    bool IsEmpty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        PropertyId id;
        Vec4 value;
        Asset<Texture> texture;
    };

    const Entry* Find(PropertyId id) const;
    Entry& Slot(PropertyId id);

    std::vector<Entry> _entries;
};

}  // namespace engine
