/*
 * Keeps one developer switch in the preferences, saved as soon as it is set.
 */
#include "core/player/DebugOption.h"

#include "engine/platform/Preferences.h"

using namespace engine;

namespace QZ::DebugCheck {

void DebugOption::SaveNeedsInterruptionPoint(int needs) {
    Preferences::Get().SetInt(NEEDS_INTERRUPTION_POINT, needs);
    Preferences::Get().Save();
}

int DebugOption::LoadNeedsInterruptionPoint() {
    // A missing key reads as 0, and so does any stored number but 1.
    return Load(NEEDS_INTERRUPTION_POINT, 0) == 1 ? 1 : 0;
}

int DebugOption::Load(std::string_view key, int defaultValue) {
    return Preferences::Get().GetInt(key, defaultValue);
}

void DebugOption::Delete(std::string_view key) {
    Preferences::Get().Delete(key);
}

}  // namespace QZ::DebugCheck
