#pragma once

#include "engine/Engine.h"

namespace QZ {
class SnakeControllerBase;
}

namespace QZ::Action {

/// One of the things the snake does, as a component beside its controller.
class SnakeActionBase : public engine::Component {
public:
    virtual void SetOwner(SnakeControllerBase& owner);
    virtual void Initialize(SnakeControllerBase& owner) { SetOwner(owner); }

    /// The pointer is dead for as long as the action that started last is running.
    bool IsRunning() const { return _isRunning; }

protected:
    void SetIsRunning(bool running) { _isRunning = running; }
    SnakeControllerBase& Owner() const { return *_owner; }

private:
    engine::Ref<SnakeControllerBase> _owner;
    bool _isRunning = false;
};

}  // namespace QZ::Action
