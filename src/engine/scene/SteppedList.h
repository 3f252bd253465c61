#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The things that a back end steps each frame, in the order added. They may come and go in the middle of a round.
template <class T>
class SteppedList {
public:
    /// One that is listed already keeps its turn.
    void Add(T& item) {
        if (std::ranges::find(_items, &item) == _items.end()) _items.push_back(&item);
    }
    void Remove(T& item) { std::ranges::replace(_items, &item, static_cast<T*>(nullptr)); }

    /// Those added meanwhile wait for the next round.
    template <class Visitor>
    void ForEach(Visitor visit) {
        for (std::size_t i = 0, count = _items.size(); i < count; ++i) {
            if (_items[i] != nullptr) visit(*_items[i]);
        }
        std::erase(_items, nullptr);
    }

private:
    std::vector<T*> _items;
};

}  // namespace engine
