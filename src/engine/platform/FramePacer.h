#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace engine {

/// Says how many fixed frames the wall clock has made due. Times are in seconds.
class FramePacer {
public:
    /// After a longer stall the game slows down instead of rushing to catch up.
    static constexpr double kLongestCatchUp = 0.1;

    static constexpr int kSlowestDisplay = 30;  ///< frames a second
    static constexpr int kFastestDisplay = 240;

    explicit FramePacer(double frameTime = kStandardFrameTime) : _frameTime(frameTime) {}

    /// The frame for a display that shows `refreshRate` pictures a second, or 0 where it does not say.
    static double FrameTimeOfDisplay(int refreshRate) {
        return 1.0 / (refreshRate > 0 ? std::clamp(refreshRate, kSlowestDisplay, kFastestDisplay) : 60);
    }

    double FrameTime() const { return _frameTime; }
    int MostFramesPerDraw() const { return std::max(static_cast<int>(std::round(kLongestCatchUp / _frameTime)), 1); }

    /// `elapsed` is the time since the last call.
    int FramesDue(double elapsed) {
        if (!HasFallenBehind()) _slowness = std::max(_slowness + (elapsed > kSlowDraw * _frameTime ? 1 : -1), 0);
        _owed += elapsed;
        // Rounding leaves half a frame of slack either way, so the jitter of a display never makes it 0, then 2.
        const double due = std::round(_owed / _frameTime);
        _owed -= due * _frameTime;
        if (due == 1.0 && std::abs(elapsed - _frameTime) < kJitter * _frameTime) _owed *= kSettling;
        return static_cast<int>(std::min<double>(due, MostFramesPerDraw()));
    }

    double TimeToNextFrame() const { return _frameTime - _owed; }
    /// Draws have been slow for a while, as opposed to stalling now and then. It stays true.
    bool HasFallenBehind() const { return _slowness >= kPatience; }

private:
    /// In frames: a draw that takes longer than this falls behind.
    static constexpr double kSlowDraw = 60.0 / 36.0;
    static constexpr int kPatience = 12;
    static constexpr double kJitter = 0.12;  ///< of a frame
    /// Keeps a display that is a little off its rate in the middle of the slack.
    static constexpr double kSettling = 0.9;

    double _frameTime;
    double _owed = 0.0;
    int _slowness = 0;  ///< Slow draws, less the quick ones since.
};

}  // namespace engine
