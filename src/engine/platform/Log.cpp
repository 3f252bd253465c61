#include "engine/platform/Log.h"

#include <array>
#include <atomic>
#include <cstdio>

#include "engine/scene/World.h"

namespace engine::Log {
namespace {

// Not a service: other threads write to the log too. Each new world sets it afresh.
std::atomic<bool> isEnabled = false;

}  // namespace

bool IsEnabled() {
    return isEnabled;
}

void SetEnabled(bool enabled) {
    isEnabled = enabled || World::Current().Settings().verbose;
}

void Write(Level level, std::string_view line) {
    constexpr std::array kPrefixes{"", "warning: ", "error: "};
    if (isEnabled) fmt::print(stderr, "{}{}\n", kPrefixes[static_cast<int>(level)], line);
}

}  // namespace engine::Log
