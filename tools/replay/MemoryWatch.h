#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace replay {

/// Tells whether the memory that a long run holds keeps growing over its second half. The first visit to a place
/// loads what that place needs and keeps it for the next, so a place first entered in the second half starts the
/// reckoning again once it has settled; a place seen before never does, which is where a leak shows.
class MemoryWatch {
public:
    /// `settlingFrames`: how long a place first entered takes to have loaded what it keeps.
    MemoryWatch(std::int64_t halfway, std::int64_t settlingFrames) : _from(halfway), _settlingFrames(settlingFrames) {}

    void Observe(std::int64_t frame, std::string_view place, double mib);
    /// MiB gained since the reckoning began; nothing before it has.
    std::optional<double> Growth() const;

private:
    std::int64_t _from;  ///< the frame at which the reckoning begins
    std::int64_t _settlingFrames;
    std::set<std::string, std::less<>> _places;
    std::optional<double> _settledMib;
    double _lastMib = 0.0;
};

}  // namespace replay
