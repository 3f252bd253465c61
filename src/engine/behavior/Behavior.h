#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/behavior/Task.h"

namespace engine {

/// Runs one behaviour tree on its object, one tick a frame while it is enabled. An object may carry several, each
/// switched on and off by itself. Disabling it, or deactivating its object, ends every task that is running, even from
/// inside one of them; the tick in progress then stops at the task that did it.
class Behavior final : public Component {
public:
    static void Describe(Schema<Behavior>& schema);

    Behavior();
    ~Behavior() override;

    /// What the scene calls it, to tell an object's trees apart.
    const std::string& Name() const { return _name; }
    /// What the last tick of the whole tree came to; running before the first.
    TaskStatus Status() const { return _status; }
    /// How many ticks it has had since it was made.
    int TickCount() const { return _tickCount; }

    /// Tells the tree that something happened. Tasks that wait for it hear of it at their next tick.
    void SendEvent(const std::string& event);
    /// How often the event has been sent.
    int EventCount(std::string_view event) const;

    /// A shared variable, null when the tree has none of that name and type.
    template <class T>
    T* Variable(std::string_view name) {
        return _variables.Find<T>(name);
    }

    /// The tasks ask this between ticks of their own.
    bool IsHalting() const { return _isHalting; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    std::unique_ptr<Task> Make(const BehaviorTree::Step& step, const References& references);
    void Wake();

    Asset<BehaviorTree> _tree;
    std::string _name;
    bool _restart = true;  ///< Begins again in the next frame after the tree has finished.
    VariableValues _values;

    Variables _variables;
    std::unique_ptr<Task> _root;
    std::unordered_map<std::string, int> _events;
    TaskStatus _status = TaskStatus::Running;
    int _tickCount = 0;
    bool _isTicking = false;
    bool _isHalting = false;
    bool _isFinished = false;
};

}  // namespace engine
