#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {
class Joint;
class Transform;
}  // namespace engine

namespace QZ::Action {

/// The breakable joints that hold what the snake bites: a tie, a stalk, a plug. A bite let go with all of them whole
/// was a pull too weak or too slow, and the player is told so.
class BreakableHold {
public:
    /// Notes the joints that hold the body of `bitten` now, before the bite's own joint is made.
    void Begin(engine::Transform& bitten);
    /// Whether something breakable held what was bitten, and none of it broke. Forgets the joints.
    bool EndUnbroken();

private:
    std::vector<engine::Ref<engine::Joint>> _joints;
};

}  // namespace QZ::Action
