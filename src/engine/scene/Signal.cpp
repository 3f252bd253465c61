/*
 * Adding or removing builds a new handler list and swaps the pointer, while Raise walks the lists
 * it took at its start. A handler removed during a call is therefore still reached by that call,
 * unless its owner has died.
 */
#include "engine/scene/Signal.h"

#include <algorithm>

#include "engine/assets/Wire.h"

namespace engine {
namespace {

// An owner that was never set does not count as gone, which keeps handlers without an owner.
bool IsGone(const Life& owner) {
    return owner.IsSet() && !owner.IsAlive();
}

}  // namespace

bool SignalBase::IsEmpty() const {
    if (_wires && !_wires->empty()) return false;
    return !_handlers || std::ranges::all_of(*_handlers, IsGone, &Handler::owner);
}

void SignalBase::AddHandler(Handler handler) {
    auto handlers = _handlers ? *_handlers : std::vector<Handler>();
    std::erase_if(handlers, [](const Handler& old) { return IsGone(old.owner); });
    handlers.push_back(std::move(handler));
    _handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

void SignalBase::RemoveLast(const Life& owner, const detail::MemberPointer& method) {
    if (!_handlers) return;
    auto handlers = *_handlers;
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
        return handler.owner == owner && handler.method == method;
    });
    if (last == handlers.rend()) return;
    // A reverse iterator's base lies one place further on. For a match at index 2 of 3,
    // `last.base()` is the end, and stepping once more gives index 2.
    handlers.erase(std::next(last).base());
    _handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

void SignalBase::RemoveOwnedBy(const Life& owner) {
    if (!_handlers) return;
    auto handlers = *_handlers;
    std::erase_if(handlers, [&](const Handler& handler) { return handler.owner == owner; });
    _handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

void SignalBase::Raise(Arguments arguments) const {
    // A handler may change or destroy this signal.
    const auto wires = _wires;
    const auto handlers = _handlers;
    if (wires) {
        // Wires are handed the first argument alone. The array has a spare null at its end, so
        // this read is valid even for a signal without arguments.
        for (const Wire& wire : *wires) wire.Call(arguments[0]);
    }
    if (handlers) {
        for (const Handler& handler : *handlers) {
            if (!IsGone(handler.owner)) handler.call(arguments);
        }
    }
}

}  // namespace engine
