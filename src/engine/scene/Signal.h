#pragma once

#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/MemberPointer.h"
#include "engine/scene/Ref.h"

namespace engine {

class Wire;

/// What all signals share, whatever their arguments.
class SignalBase {
public:
    /// Removes every handler that was added with this owner.
    template <class Owner>
    void RemoveAll(const Owner* owner) {
        RemoveOwnedBy(LifeOf(*owner));
    }
    /// Removes the handlers added in code. What a scene file wired stays.
    void Clear() { _handlers.reset(); }
    bool IsEmpty() const;

protected:
    using Arguments = void* const*;

    struct Handler {
        Life owner;
        detail::MemberPointer method;
        std::function<void(Arguments)> call;
    };

    void AddHandler(Handler handler);
    void RemoveLast(const Life& owner, const detail::MemberPointer& method);
    void Raise(Arguments arguments) const;

private:
    friend struct WireCodec;

    void RemoveOwnedBy(const Life& owner);

    // Both lists are replaced, never changed, so a call in progress keeps its snapshot without allocating.
    std::shared_ptr<const std::vector<Wire>> _wires;
    std::shared_ptr<const std::vector<Handler>> _handlers;
};

/// A list of callbacks, called in the order added after those that a scene file wired to it. Adding or removing
/// during a call takes effect from the next one. A handler is dropped when its owner is gone, so nothing needs to
/// unsubscribe just because it is being destroyed. A handler may leave out all of the arguments.
template <class... Args>
class Signal : public SignalBase {
public:
    /// `handler` is a method of `owner`, or any callable that must not outlive it.
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable handler) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            AddHandler({LifeOf(*owner), detail::MemberPointer(handler), Erase(std::bind_front(handler, owner))});
        } else {
            AddHandler({LifeOf(*owner), {}, Erase(std::move(handler))});
        }
    }
    /// A handler with no owner stays for as long as the signal.
    template <class Callable>
    void Add(Callable handler) {
        AddHandler({{}, {}, Erase(std::move(handler))});
    }

    /// Removes the last handler that was added with this owner and method.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        RemoveLast(LifeOf(*owner), detail::MemberPointer(method));
    }

    void operator()(Args... args) const {
        const std::array<void*, sizeof...(Args) + 1> addresses{
            const_cast<void*>(static_cast<const void*>(std::addressof(args)))...};
        Raise(addresses.data());
    }

private:
    template <class Callable>
    static std::function<void(Arguments)> Erase(Callable handler) {
        return [handler = std::move(handler)](Arguments arguments) mutable {
            Unpack(handler, arguments, std::index_sequence_for<Args...>());
        };
    }

    template <class Callable, std::size_t... I>
    static void Unpack(Callable& handler, [[maybe_unused]] Arguments arguments, std::index_sequence<I...>) {
        if constexpr (std::is_invocable_v<Callable&, Args&...>) {
            handler(*static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
        } else {
            handler();
        }
    }
};

/// One optional callback, such as the completion of a fade.
using Callback = std::function<void()>;

/// Wraps `callable` so that it does nothing once `owner` is gone.
template <class Owner, class Callable>
auto WhileAlive(const Owner* owner, Callable callable) {
    return [life = LifeOf(*owner), callable = std::move(callable)](auto&&... args) mutable {
        if (life.IsAlive()) callable(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
