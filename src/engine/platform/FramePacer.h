#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace engine {

/// Says how many fixed frames the wall clock has made due. Times are in seconds.
class FramePacer {
public:
    /// After a longer stall the game slows down instead of rushing to catch up.
    static constexpr int kMostFramesPerDraw = 6;

    /// `elapsed` is the time since the last call.
    int FramesDue(double elapsed) {
        if (!HasFallenBehind()) _slowness = std::max(_slowness + (elapsed > kSlowDraw ? 1 : -1), 0);
        _owed += elapsed;
        // Rounding leaves half a frame of slack either way, so the jitter of a 60 Hz display never makes it 0, then 2.
        const double due = std::round(_owed / kStandardFrameTime);
        _owed -= due * kStandardFrameTime;
        if (due == 1.0 && std::abs(elapsed - kStandardFrameTime) < kJitter) _owed *= kSettling;
        return static_cast<int>(std::min<double>(due, kMostFramesPerDraw));
    }

    double TimeToNextFrame() const { return kStandardFrameTime - _owed; }
    /// Draws have been slow for a while, as opposed to stalling now and then. It stays true.
    bool HasFallenBehind() const { return _slowness >= kPatience; }

private:
    static constexpr double kSlowDraw = 1.0 / 36.0;
    static constexpr int kPatience = 12;
    static constexpr double kJitter = 0.002;
    /// Keeps a display that is a little off 60 Hz in the middle of the slack.
    static constexpr double kSettling = 0.9;

    double _owed = 0.0;
    int _slowness = 0;  ///< Slow draws, less the quick ones since.
};

}  // namespace engine
