#pragma once

#include "engine/scene/Signal.h"

namespace Tuvesk::Vuvorire::Utility {

/// Runs a callback once after a delay in scaled seconds, across scene loads and whether or not its caller is active.
/// Make one and drop it: `DelayInvoker(this, 1.5f, [this] { Open(); });`. It cannot be cancelled.
class DelayInvoker {
public:
    /// The call is dropped if `owner` has been destroyed by then.
    template <class Owner>
    DelayInvoker(const Owner* owner, float delayTime, engine::Callback callback) {
        Schedule(engine::LifeOf(*owner), delayTime, std::move(callback));
    }
    /// Only for a callback that holds nothing that could be destroyed.
    DelayInvoker(float delayTime, engine::Callback callback) { Schedule({}, delayTime, std::move(callback)); }

private:
    static void Schedule(engine::Life owner, float delayTime, engine::Callback callback);
};

}  // namespace Tuvesk::Vuvorire::Utility
