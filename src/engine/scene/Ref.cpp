/*
 * Gives each Tracked object a counter and the value it had at birth; raising the counter makes
 * every copy of that Life stale at once.
 */
#include "engine/scene/Ref.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace engine {
namespace {

/// Generation counters. One is never freed, only counted up and reused, so a stale reference can always read it.
struct LifeSlots {
    std::mutex mutex;
    // A deque, because growing at the back leaves the addresses held by Life valid.
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> free;
};

LifeSlots& Slots() {
    static LifeSlots slots;
    return slots;
}

}  // namespace

Tracked::Tracked() {
    LifeSlots& slots = Slots();
    const std::scoped_lock lock(slots.mutex);
    if (slots.free.empty()) slots.free.push_back(&slots.all.emplace_back());
    _life._slot = slots.free.back();
    _life._generation = *_life._slot;
    slots.free.pop_back();
}

void Tracked::Expire() {
    // The destructor calls this again after an early Expire, and must not free the slot twice.
    if (!_life.IsAlive()) return;
    LifeSlots& slots = Slots();
    const std::scoped_lock lock(slots.mutex);
    ++*_life._slot;
    slots.free.push_back(_life._slot);
}

void detail::ThrowAbsent(const char* function) {
    std::string_view type = function;
    // Cuts the type out of the function's signature: "[with T = Door]" leaves "Door".
    type.remove_prefix(type.find("T = ") + 4);
    throw std::logic_error(fmt::format("used a missing or destroyed {}", type.substr(0, type.find_first_of(";]"))));
}

}  // namespace engine
