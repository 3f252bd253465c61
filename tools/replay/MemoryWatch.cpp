/*
 * Keeps a settled memory reading and the latest one, and gives their difference as growth.
 */
#include "replay/MemoryWatch.h"

namespace replay {

void MemoryWatch::Observe(std::int64_t frame, std::string_view place, double mib) {
    if (!_places.contains(place)) {
        _places.emplace(place);
        if (frame >= _from) {
            // With 600 settling frames, a new place met late, at frame 5000, moves the start to
            // 5600.
            _from = frame + _settlingFrames;
            _settledMib.reset();
        }
    }
    if (!_settledMib && frame >= _from) _settledMib = mib;
    _lastMib = mib;
}

std::optional<double> MemoryWatch::Growth() const {
    if (!_settledMib) return std::nullopt;
    return _lastMib - *_settledMib;
}

}  // namespace replay
