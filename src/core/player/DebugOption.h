#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace QZ::DebugCheck {

/// The developer's switches. Nothing in the game itself sets them.
class DebugOption {
public:
    static constexpr std::string_view NEEDS_INTERRUPTION_POINT = "DEBUG_NEEDS_INTERRUPTION_POINT";

    /// The player's rig flies along the view while a long click is held.
    static bool UseFlyMode() { return engine::Service<DebugOption>()._useFlyMode; }
    static void SetUseFlyMode(bool use) { engine::Service<DebugOption>()._useFlyMode = use; }

    /// The developer's drawings of routes, curves and sight are drawn over the picture.
    static bool ShowGizmos() { return engine::Service<DebugOption>()._showGizmos; }
    static void SetShowGizmos(bool show) { engine::Service<DebugOption>()._showGizmos = show; }

    /// Kept among the stored settings: 1 for on.
    static void SaveNeedsInterruptionPoint(int needs);
    static int LoadNeedsInterruptionPoint();
    static int Load(std::string_view key, int defaultValue);
    static void Delete(std::string_view key);

private:
    bool _useFlyMode = false;
    bool _showGizmos = false;
};

}  // namespace QZ::DebugCheck
