/*
 * Selects at compile time, from the type of a value, how it is read from a node and, for types
 * that need it, how it is copied. Containers, optionals and records pass each part on to the codec
 * of its own type, so nested types work without further code. The `References` travel down with
 * the reading to resolve object paths, and the `CopyMap` travels down with the copying to redirect
 * references into the new hierarchy. Simple types end in the `ReadPlain` overloads and the other
 * helpers in `detail`.
 */
#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Names.h"
#include "engine/assets/Node.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Schema.h"
#include "engine/assets/Wire.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Signal.h"

namespace engine {

/// One of many copies of something, written `[x, y, z]`, `[x, y, z, yaw]` or `[x, y, z, yaw, scale]`.
struct Placement {
    Vec3 position;
    // This and `scale` keep their defaults when the list stops before them.
    float yaw = 0.0f;
    float scale = 1.0f;
};

namespace detail {

void ReadPlain(const Node& node, bool& value);
void ReadPlain(const Node& node, float& value);
void ReadPlain(const Node& node, double& value);
void ReadPlain(const Node& node, std::string& value);
/// A list of numbers, or one number for every axis.
void ReadPlain(const Node& node, Vec2& value);
void ReadPlain(const Node& node, Vec3& value);
void ReadPlain(const Node& node, Vec4& value);
/// Euler angles.
void ReadPlain(const Node& node, Quat& value);
/// A name from the content's `palette.yaml`, "#rrggbb", "#rrggbbaa", three or four numbers, or `[colour, alpha]`.
void ReadPlain(const Node& node, Color& value);
void ReadPlain(const Node& node, LayerMask& value);
void ReadPlain(const Node& node, Placement& value);

long long ReadInteger(const Node& node, long long low, long long high);
int ReadEnum(const Node& node, std::span<const EnumMember> members, const std::type_info& type);
void RequireItemCount(const Node& node, std::size_t count);
// `matches` is a plain function pointer, so one compiled body serves every component type; the
// lambda passed for it must therefore capture nothing.
Component& ReadComponent(const Node& path, const References& references, bool (*matches)(Component*),
                         const std::type_info& type);

// The overloads take a non-const reference, to which another arithmetic type cannot convert. An
// `int` therefore does not count as plain by way of `float`, and gets the integer codec below.
template <class T>
concept Plain = requires(const Node& node, T& value) {
    ReadPlain(node, value);
};

}  // namespace detail

/// Reads any type that has a codec.
template <class T>
T ReadValue(const Node& node, const References& references = NoReferences()) {
    // Needs a default constructor. Fields that a record's map leaves out keep the values set here.
    T value{};
    Codec<T>::Read(node, value, references);
    return value;
}

/// Reads the entry `key` of a map into `value`, if it is there.
template <class T>
void ReadOptional(const Node& map, std::string_view key, T& value) {
    // A missing key leaves `value` untouched, but a key written with null still goes to the codec:
    // a bool fails on it, a vector becomes empty.
    if (const Node* node = map.Find(key)) Codec<T>::Read(*node, value, NoReferences());
}

/// A layer's number from its registered name.
int ReadLayer(const Node& node);

template <detail::Plain T>
struct Codec<T> {
    static void Read(const Node& node, T& value, const References&) { detail::ReadPlain(node, value); }
};

// `bool` is left out because it is already plain, and two matching specialisations would be
// ambiguous.
template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct Codec<T> {
    static void Read(const Node& node, T& value, const References&) {
        // Capped because the limits travel as `long long`, which cannot hold the maximum of an
        // unsigned 64-bit type. For an 8-bit unsigned type the range is 0 to 255, so 256 fails
        // instead of wrapping to 0.
        constexpr auto kHighest =
            std::min<unsigned long long>(std::numeric_limits<T>::max(), std::numeric_limits<long long>::max());
        value = static_cast<T>(detail::ReadInteger(node, std::numeric_limits<T>::min(), kHighest));
    }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Node& node, T& value, const References&) {
        value = static_cast<T>(detail::ReadEnum(node, EnumMembers<T>(), typeid(T)));
    }
};

/// A plain record with a `Describe`, written as a map. Only its described fields are copied.
template <class T>
requires(Described<T> && !std::derived_from<T, Component>) struct Codec<T> {
    static void Read(const Node& node, T& value, const References& references) {
        // Passes the record's own address, which is what its `ClassInfo` expects. Components are
        // excluded above because theirs expects a `Component*`.
        ClassOf<T>().Read(node, &value, references);
    }
    static void Copy(const T& from, T& to, const CopyMap& copies) { ClassOf<T>().Copy(&from, &to, copies); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& list, const References& references) {
        // Reading replaces the old contents rather than adding to them, and a null node leaves the
        // list empty.
        list.clear();
        for (const Node& item : node.Items()) list.push_back(ReadValue<T>(item, references));
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
        to.clear();
        for (const T& item : from) {
            // Starts from `T{}`, so whatever `CopyValue` does not write has its default, not the
            // source's value.
            T copy{};
            CopyValue(item, copy, copies);
            to.push_back(std::move(copy));
        }
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Node& node, std::array<T, N>& list, const References& references) {
        detail::RequireItemCount(node, N);
        // Elements are read in place, so a record among them keeps its earlier values for fields
        // that are not given, unlike in a vector.
        for (std::size_t i = 0; i < N; ++i) Codec<T>::Read(node.Items()[i], list[i], references);
    }
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to, const CopyMap& copies) {
        for (std::size_t i = 0; i < N; ++i) CopyValue(from[i], to[i], copies);
    }
};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    using Map = std::map<Key, T, Less>;

    static void Read(const Node& node, Map& map, const References& references) {
        map.clear();
        for (const Node& entry : node.Entries()) {
            // The key is wrapped as a scalar node so that it passes through its own codec, which
            // allows enum or integer keys and reports errors at the entry's line. Keys that differ
            // as text can meet here: "1" and "+1" are one integer key, and the later entry is read
            // over the earlier.
            Codec<T>::Read(entry, map[ReadValue<Key>(entry.WithText(entry.Key()))], references);
        }
    }
    static void Copy(const Map& from, Map& to, const CopyMap& copies) {
        to.clear();
        // Keys are taken over as they are; only the values go through `CopyValue`.
        for (const auto& [key, value] : from) CopyValue(value, to[key], copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, const References& references) {
        value.reset();
        // `emplace` makes a fresh value to read into, so nothing of an earlier one shows through.
        if (!node.IsNull()) Codec<T>::Read(node, value.emplace(), references);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& copies) {
        to.reset();
        if (from) CopyValue(*from, to.emplace(), copies);
    }
};

/// An object's path; for a component or interface, the first on that object unless the path ends in ":Class".
/// `T` must be complete where `Describe` is defined.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Node& node, Ref<T>& value, const References& references) {
        if (node.IsNull()) {
            value = nullptr;
        } else if constexpr (std::same_as<T, Object>) {
            value = &references.FindObject(node);
        } else if constexpr (std::same_as<T, Transform>) {
            value = &references.FindObject(node).GetTransform();
        } else {
            const auto matches = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
            // The cast cannot give null, since `ReadComponent` returns only components that
            // `matches` accepted.
            value = dynamic_cast<T*>(&detail::ReadComponent(node, references, matches, typeid(T)));
        }
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
        // The map is keyed by `Tracked` address, and a `T*` to an interface may point elsewhere in
        // the same object, hence the cast.
        const auto copy = copies.find(dynamic_cast<const Tracked*>(from.Get()));
        // A target inside the copied hierarchy is replaced by its counterpart; one outside it
        // stays shared with the original.
        to = copy != copies.end() ? Ref<T>(dynamic_cast<T*>(copy->second)) : from;
    }
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(const Node& node, Asset<T>& value, const References&) {
        if constexpr (requires { &Codec<T>::Read; }) {
            // If `T` has a codec, the asset can be written out on the spot. That gives this field
            // an object of its own, which cannot refer to scene objects. A scalar is taken as the
            // name of a resource to load.
            if (node.IsMap() || node.IsList()) {
                auto written = std::make_shared<T>();
                Codec<T>::Read(node, *written, NoReferences());
                value = std::move(written);
                return;
            }
        }
        value = node.IsNull() ? nullptr : Resources::Load<T>(node.Text(), &node);
    }
};

/// A list of wires, or just one.
template <class... Args>
struct Codec<Signal<Args...>> {
    static void Read(const Node& node, Signal<Args...>& signal, const References& references) {
        const std::type_info* argument = nullptr;
        // Only the first argument's type is passed on; a signal without arguments passes null.
        if constexpr (sizeof...(Args) > 0) argument = &typeid(std::tuple_element_t<0, std::tuple<Args...>>);
        WireCodec::Read(node, signal, argument, references);
    }
    static void Copy(const Signal<Args...>& from, Signal<Args...>& to, const CopyMap& copies) {
        WireCodec::Copy(from, to, copies);
    }
};

}  // namespace engine
