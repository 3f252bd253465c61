#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/nrbf/Format.h"

namespace QZ::System::Nrbf {

struct Member;

/// Something to be written, with everything below it. A class whose name begins with "System." is the platform's own.
struct Item {
    enum class Kind { Primitive, String, Object, ValueRecord, Array, PrimitiveArray };

    static Item Of(bool value);
    static Item Of(std::int32_t value);
    static Item Of(float value);
    static Item Of(const std::string& text);
    static Item Of(const std::optional<std::string>& text);
    static Item Of(std::span<const std::int32_t> values);
    static Item Object(std::string_view className, std::vector<Member> members);
    static Item Null(std::string_view className);
    /// Written where it is used, not referred to.
    static Item ValueRecord(std::string_view className, std::vector<Member> members);
    static Item Array(std::string_view elementClass, std::vector<Item> elements);

    Kind kind;
    PrimitiveType primitive{};
    std::string bytes;      ///< of a string or of primitives
    std::string className;  ///< for an array, its elements'
    std::vector<Member> members;
    std::vector<Item> elements;
    bool isNull = false;
};

struct Member {
    std::string name;
    Item value;
};

/// The stream of an object. All objects of one class must have the same members.
std::string Write(const Item& root, std::string_view library);

}  // namespace QZ::System::Nrbf
