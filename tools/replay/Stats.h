#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace replay {

/// What a run cost, and a fingerprint of what happened in it.
class Stats {
public:
    /// `place` is where the frame was played; a frame that loaded a scene is counted but is no steady frame.
    void AddFrame(double milliseconds, std::string_view place, bool isLoading);
    /// Counts what the current view would take to draw, and remembers the place of the heaviest.
    void MeasureView(std::string_view place);
    /// Folds the name, state and pose of every object into the hash.
    void HashWorld();
    void AddErrors(int count) { _errors += count; }

    std::int64_t Frames() const { return _frames; }
    std::string ToJson() const;

    static double PeakMemoryMib();
    static double MemoryMib();

private:
    /// Frames are counted by the microsecond, so that a long run does not grow.
    static constexpr int kLongestMicroseconds = 50'000;

    double Percentile(double share) const;

    std::vector<std::uint32_t> _frameTimes = std::vector<std::uint32_t>(kLongestMicroseconds + 1);
    std::int64_t _frames = 0;
    double _worstSteadyMs = 0.0;
    std::string _worstSteadyPlace;
    std::int64_t _worstSteadyFrame = 0;
    int _maxDrawCalls = 0;
    std::string _maxDrawCallsPlace;
    int _maxTriangles = 0;
    std::string _maxTrianglesPlace;
    int _maxTrianglesFrame = 0;
    engine::Vec3 _maxTrianglesEye;  ///< Where the main camera stood.
    int _errors = 0;
    std::uint64_t _hash = 0xcbf29ce484222325;
};

}  // namespace replay
