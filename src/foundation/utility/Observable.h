#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace Tuvesk::Vuvorire::Utility {

class Observable;

/// Hears from an `Observable`. Implemented by components.
class IObserver {
public:
    virtual ~IObserver() = default;

    virtual void OnUpdate(Observable& observable) = 0;
};

/// Tells its observers, in the order added, when it has news. One that has been destroyed is passed over.
class Observable {
public:
    virtual ~Observable() = default;

    void AddObserver(IObserver* observer) { _observerList.emplace_back(observer); }

protected:
    Observable() = default;

    void Update() {
        // By index, since an observer may add another.
        for (std::size_t i = 0; i < _observerList.size(); ++i) {
            if (IObserver* observer = _observerList[i]) observer->OnUpdate(*this);
        }
    }

private:
    std::vector<engine::Ref<IObserver>> _observerList;
};

}  // namespace Tuvesk::Vuvorire::Utility
