#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// Tells whether one particular `Tracked` object still exists. Plain data, so it may be copied on any thread.
class Life {
public:
    Life() = default;

    bool IsAlive() const { return _slot != nullptr && *_slot == _generation; }
    /// False for a default-made one, which never stood for an object.
    bool IsSet() const { return _slot != nullptr; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;

    std::uint64_t* _slot = nullptr;
    std::uint64_t _generation = 0;
};

/// Base of whatever a `Ref` can point to or a signal handler can belong to: scene objects, transforms, components,
/// and any plain class that wants the same protection. A copy is a new object with a life of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    const Life& GetLife() const { return _life; }

protected:
    /// Makes every reference read as absent, ahead of the destructor.
    void Expire();

private:
    Life _life;
};

namespace detail {
[[noreturn]] void ThrowAbsent(const char* function);
}

/// The life of `object`, which is a `Tracked` or an interface implemented by one.
template <class T>
Life LifeOf(const T& object) {
    if constexpr (std::derived_from<T, Tracked>) {
        return static_cast<const Tracked&>(object).GetLife();
    } else {
        return dynamic_cast<const Tracked&>(object).GetLife();
    }
}

/// A weak reference: null once its target has been destroyed. It converts to and from a pointer and compares as one,
/// but dereferencing an absent target throws. Keep these in fields; a bare pointer is good for the current frame only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target != nullptr ? LifeOf(*target) : Life()) {}
    Ref(T* target, const Life& life) : _target(target), _life(life) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _life(other.GetLife()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const {
        if (!_life.IsAlive()) detail::ThrowAbsent(__PRETTY_FUNCTION__);
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// The same target as another class or interface; absent when it is not one.
    template <class U>
    Ref<U> As() const {
        U* target = dynamic_cast<U*>(Get());
        return target != nullptr ? Ref<U>(target, _life) : Ref<U>();
    }

    /// It once pointed to something that is gone, as opposed to never having been set.
    bool IsExpired() const { return _life.IsSet() && !_life.IsAlive(); }
    const Life& GetLife() const { return _life; }

private:
    T* _target = nullptr;
    Life _life;
};

}  // namespace engine
