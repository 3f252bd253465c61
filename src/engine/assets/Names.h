#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

/// A type's name with its namespaces, such as "QZ::System::StageManager".
std::string TypeName(const std::type_info& type);

/// The same name with its namespaces joined by dots, such as "QZ.System.StageManager"; a type declared in no named
/// namespace has none.
std::string DottedTypeName(const std::type_info& type);

struct EnumMember {
    std::string_view name;
    int value;
};

namespace detail {

inline constexpr int kMaxCountedValue = 64;

/// The compiler spells a member as "Enum::Member", and any other value as "(Enum)7".
template <auto Value>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(": )") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E, int... I>
constexpr auto CountedMembers(std::integer_sequence<int, I...>) {
    constexpr std::array<std::string_view, sizeof...(I)> kNames{MemberName<static_cast<E>(I)>()...};
    std::array<EnumMember, (0 + ... + (kNames[I].empty() ? 0 : 1))> members{};
    for (int value = 0, next = 0; value < kMaxCountedValue; ++value) {
        if (!kNames[value].empty()) members[next++] = {kNames[value], value};
    }
    return members;
}

template <class E>
inline constexpr auto kCountedMembers = CountedMembers<E>(std::make_integer_sequence<int, kMaxCountedValue>());

}  // namespace detail

/// The members of an `enum class`. Those with values from 0 to 63 are found by themselves; an enumeration with other
/// values declares `std::span<const EnumMember> DescribeEnum(E)` beside itself.
template <class E>
constexpr std::span<const EnumMember> EnumMembers() {
    if constexpr (requires { DescribeEnum(E()); }) {
        return DescribeEnum(E());
    } else {
        return detail::kCountedMembers<E>;
    }
}

/// Empty for a value that is no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) return member.name;
    }
    return {};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

}  // namespace engine
