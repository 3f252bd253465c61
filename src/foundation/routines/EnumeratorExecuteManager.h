#pragma once

#include "foundation/singletons/SingletonMonoBehavior.h"

namespace Tuvesk::Vuvorire::Utility {

/// Queues routines for a host that outlives every scene. This is also how another thread hands work to the main one;
/// the main thread must have asked for `EnumeratorExecuteUpdater::Instance()` before such a thread starts.
class EnumeratorExecuteManager {
public:
    /// Starts `routine` at the next drain. Any thread.
    static void Push(engine::Routine routine);
    /// Stops `routine` at the next drain, after that drain's starts. Any thread.
    static void PushStop(engine::Routine routine);

    /// The oldest queued routine, or an empty one.
    static engine::Routine Pop();
    static engine::Routine PopStop();
    static bool IsAny();
    static bool IsAnyStop();
};

/// Drains the queues of `EnumeratorExecuteManager` once a frame, and hosts what they held.
class EnumeratorExecuteUpdater final : public SingletonMonoBehavior<EnumeratorExecuteUpdater> {
public:
    /// Stops a routine at once.
    void Stop(engine::Routine routine) { routine.Stop(); }

private:
    void OnAwake() override;
    void Update() override;
};

}  // namespace Tuvesk::Vuvorire::Utility
