/*
 * Keeps values under hashed names, each stored with the number, text and boolean it can be read
 * as. `SetParam` works these readings out when it writes, and `TryGetValue` picks the one that
 * suits the requested type, so a reader need not know the type that was written.
 */
#pragma once

#include <any>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "keys/HashedKey.h"

namespace Tuvesk::Vuvorire::Utility {

/// Named values carried from one scene to the next. Names with equal hashes share an entry.
class SceneTransitionParam {
public:
    template <class T>
    void SetParam(std::string_view name, T value) {
        Entry& entry = _values[HashKeyName(name)];
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            entry = FromText(std::string(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            // This branch must precede the arithmetic one, since `bool` is arithmetic too and
            // would be written as "true" instead of "True".
            entry = {value, value ? 1.0 : 0.0, value ? "True" : "False", value};
        } else if constexpr (std::is_arithmetic_v<T>) {
            entry = {value, static_cast<double>(value), fmt::format("{}", value), value != 0};
        } else {
            // Has no other readings, so it can be read back only as exactly the same type.
            entry = {std::move(value)};
        }
    }

    /// Converts between numbers, booleans and text. On failure `output` gets its type's default value.
    template <class T>
    bool TryGetValue(std::string_view name, T& output) const {
        const auto entry = _values.find(HashKeyName(name));
        const std::optional<T> value = entry != _values.end() ? Convert<T>(entry->second) : std::nullopt;
        output = value.value_or(T{});
        return value.has_value();
    }

    void Clear() { _values.clear(); }

private:
    /// A value with each reading that it has.
    struct Entry {
        std::any value;
        std::optional<double> number;
        std::optional<std::string> text;
        std::optional<bool> flag;
    };

    static Entry FromText(const std::string& text);

    template <class T>
    static std::optional<T> Convert(const Entry& entry) {
        // An exact type match comes first, so a large 64-bit integer is returned without losing
        // digits in a `double`.
        if (const T* same = std::any_cast<T>(&entry.value)) return *same;
        if constexpr (std::is_same_v<T, std::string>) {
            return entry.text;
        } else if constexpr (std::is_same_v<T, bool>) {
            return entry.flag;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (entry.number) return static_cast<T>(*entry.number);
        } else if constexpr (std::is_integral_v<T>) {
            if (!entry.number) return std::nullopt;
            const double whole = std::nearbyint(*entry.number);
            // The limit is one above the largest `T`, 2147483648 for a 32-bit `int`, and is exact
            // as a `double`, hence the strict comparison. NaN fails both tests and gives no value.
            const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (whole >= std::numeric_limits<T>::min() && whole < limit) return static_cast<T>(whole);
        }
        return std::nullopt;
    }

    std::map<int, Entry> _values;
};

}  // namespace Tuvesk::Vuvorire::Utility
