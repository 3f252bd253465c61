#pragma once

#include "engine/behavior/Task.h"
#include "engine/navigation/NavigationAgent.h"

// What a behaviour tree does with its object's navigation agent.
namespace engine::tasks {

/// Walks the tree's object with its agent to the object in `target`, or when that names no variable to `point`, and
/// succeeds within `reach` of it. It fails when there is no agent, the target is gone or there is no way there; a
/// moving target is followed.
class MoveTo final : public Task {
public:
    static void Describe(Schema<MoveTo>& schema);

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    bool Goal(Vec3& goal) const;

    SharedObject _target;
    SharedVector _point;
    float _reach = 0.2f;
    Ref<NavigationAgent> _agent;
    Vec3 _heading{0.0f};  ///< The goal that the agent was last sent to.
};

}  // namespace engine::tasks
