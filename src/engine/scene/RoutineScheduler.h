#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

/// Steps the routines that components have started, in the order started.
class RoutineScheduler {
public:
    /// The points of a frame at which routines can go on. `AfterUpdate` is for those that await another host's
    /// routine, which may have ended after their own turn.
    enum class Moment { PhysicsStep, Update, AfterUpdate, EndOfFrame };

    void Start(Component& host, const Routine& routine);
    void StopAll(Component& host);
    void Run(Moment moment);

private:
    struct Hosted {
        Ref<Component> host;
        Routine routine;
    };

    static void Step(const Hosted& hosted, Moment moment);

    std::vector<Hosted> _hosted;
};

}  // namespace engine
