#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "engine/assets/ClassInfo.h"
#include "engine/scene/Object.h"

namespace engine {

/// How a type is read from a file: `static void Read(const Node&, T&, const References&)`, and for a type that can
/// hold references also `static void Copy(const T&, T&, const CopyMap&)`. Codecs.h has the common ones.
template <class T>
struct Codec;

template <class T>
void CopyValue(const T& from, T& to, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Copy(from, to, copies); }) {
        Codec<T>::Copy(from, to, copies);
    } else {
        to = from;
    }
}

namespace detail {

template <class T>
std::shared_ptr<void> CreateErased() {
    return std::make_shared<T>();
}
template <class T>
void ReadErased(const Node& node, void* value, const References& references) {
    Codec<T>::Read(node, *static_cast<T*>(value), references);
}
template <class T>
void CopyErased(const void* from, void* to, const CopyMap& copies) {
    CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), copies);
}

template <class T>
inline constexpr ValueType kConstantType{typeid(T), CreateErased<T>, ReadErased<T>, CopyErased<T>};
template <class T>
inline constexpr ValueType kFieldType{typeid(T), nullptr, ReadErased<T>, CopyErased<T>};
template <class T>
inline constexpr ValueType kOpaqueType{typeid(T), nullptr, nullptr, nullptr};

template <class T>
const ValueType* ArgumentType() {
    if constexpr (requires { &Codec<T>::Read; }) {
        return &kConstantType<T>;
    } else {
        return &kOpaqueType<T>;
    }
}

template <class From, class To>
void* Cast(void* instance) {
    return static_cast<To*>(static_cast<From*>(instance));
}

/// Runs the `Describe` that `T` declares or inherits.
template <class T, class Owner>
void RunDescribe(void (*describe)(Schema<Owner>&), ClassInfo& info, const MemberPath& toT) {
    Schema<Owner> schema(info, toT.Then(Cast<T, Owner>));
    describe(schema);
}

/// Which per-frame callbacks a class overrides, so that it costs nothing in the others.
struct Overrides {
    static void Expect(void (Component::*inherited)());

    template <class T>
    static constexpr std::array<bool, kTickCount> Ticks() {
        // An override is either out of reach or a member of another class.
        const bool inheritsPhysics = requires {
            Expect(&T::PhysicsUpdate);
        };
        const bool inheritsUpdate = requires {
            Expect(&T::Update);
        };
        const bool inheritsLate = requires {
            Expect(&T::LateUpdate);
        };
        return {!inheritsPhysics, !inheritsUpdate, !inheritsLate};
    }
};

}  // namespace detail

template <class T>
concept Described = requires {
    &T::Describe;
};

/// Where a component or a plain record names, once, what files may set, wire and call. Names must be literals.
template <class T>
class Schema {
public:
    Schema(ClassInfo& info, MemberPath path) : _info(info), _path(std::move(path)) {}

    /// Takes over what a base class describes. A class with no `Describe` of its own inherits it anyway.
    template <class Parent>
    Schema& Base() {
        if constexpr (Described<Parent>) detail::RunDescribe<T>(&Parent::Describe, _info, _path);
        return *this;
    }

    template <class Value, class Owner>
    Schema& Field(std::string_view name, Value Owner::*member) {
        return AddField<Value>(name, member, false);
    }
    /// A field that a file must set.
    template <class Value, class Owner>
    Schema& Required(std::string_view name, Value Owner::*member) {
        return AddField<Value>(name, member, true);
    }
    /// A signal that a file can wire to operations.
    template <class Value, class Owner>
    Schema& Event(std::string_view name, Value Owner::*signal) {
        return AddField<Value>(name, signal, false);
    }

    /// A method that wired events and animation clips can call.
    template <class Result, class Owner>
    Schema& Operation(std::string_view name, Result (Owner::*method)()) {
        return AddOperation<void>(name, method);
    }
    template <class Result, class Owner>
    Schema& Operation(std::string_view name, Result (Owner::*method)() const) {
        return AddOperation<void>(name, method);
    }
    template <class Result, class Owner, class Argument>
    Schema& Operation(std::string_view name, Result (Owner::*method)(Argument)) {
        return AddOperation<std::remove_cvref_t<Argument>>(name, method);
    }
    template <class Result, class Owner, class Argument>
    Schema& Operation(std::string_view name, Result (Owner::*method)(Argument) const) {
        return AddOperation<std::remove_cvref_t<Argument>>(name, method);
    }

private:
    template <class Value>
    Schema& AddField(std::string_view name, Value T::*member, bool isRequired) {
        const auto locate = [](void* owner, const detail::MemberPointer& erased) -> void* {
            return &(static_cast<T*>(owner)->*erased.As<Value T::*>());
        };
        _info.Add(name, detail::kFieldType<Value>, isRequired, _path, detail::MemberPointer(member), locate);
        return *this;
    }

    template <class Argument, class Method>
    Schema& AddOperation(std::string_view name, Method method) {
        const auto call = [](void* owner, const detail::MemberPointer& erased, [[maybe_unused]] void* argument) {
            if constexpr (std::is_void_v<Argument>) {
                (static_cast<T*>(owner)->*erased.As<Method>())();
            } else {
                (static_cast<T*>(owner)->*erased.As<Method>())(*static_cast<Argument*>(argument));
            }
        };
        const ValueType* argument = nullptr;
        if constexpr (!std::is_void_v<Argument>) argument = detail::ArgumentType<Argument>();
        _info.Add(name, argument, _path, detail::MemberPointer(method), call);
        return *this;
    }

    ClassInfo& _info;
    MemberPath _path;
};

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo info = [] {
        ClassInfo result(typeid(T));
        MemberPath toT;
        if constexpr (std::derived_from<T, Component>) {
            result.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            result.activationOrder = T::kActivationOrder;
            result.ticks = detail::Overrides::Ticks<T>();
            toT = toT.Then(detail::Cast<Component, T>);
        }
        if constexpr (Described<T>) detail::RunDescribe<T>(&T::Describe, result, toT);
        return result;
    }();
    return info;
}

}  // namespace engine
