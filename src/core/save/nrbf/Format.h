#pragma once

#include <bit>
#include <cstdint>

/// As much of the MS-NRBF object-graph format as a save file uses.
namespace QZ::System::Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

/// A length goes seven bits to a byte, lowest first, with the top bit set while more follow.
inline constexpr int kLengthBits = 7;
inline constexpr unsigned kMoreLength = 1u << kLengthBits;

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    PrimitiveArray = 15,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4, PrimitiveArray = 7 };

enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

enum class ArrayType : std::uint8_t { Single = 0 };

}  // namespace QZ::System::Nrbf
