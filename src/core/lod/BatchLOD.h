#pragma once

#include <string>
#include <vector>

#include "core/interaction/IMovePointHandler.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "foundation/utility/Observable.h"

namespace QZ::Action {
class MoveInteraction;
}

namespace Tuvesk::Vuvorire::Utility {
class AnimRestore;
}

namespace QZ::System {

class BatchLODController;

/// A group of scene objects and the move point that wakes it. Several rows can name the same group.
struct BatchLOD {
    static void Describe(engine::Schema<BatchLOD>& schema);

    bool IsActive() const { return BatchLODParentObject && BatchLODParentObject->IsActiveSelf(); }

    engine::Ref<Action::MoveInteraction> MoveInteraction;
    engine::Ref<engine::Object> BatchLODParentObject;
    bool EnableActiveFromTheFirst = false;

    engine::Ref<Tuvesk::Vuvorire::Utility::AnimRestore> AnimRestore;
};

/// Tells the manager that a controller's move point has been reached.
class BatchLODObservable : public Tuvesk::Vuvorire::Utility::Observable {
public:
    explicit BatchLODObservable(BatchLODController& controller) : _batchLODController(controller) {}

    BatchLODController& GetBatchLODController() const { return _batchLODController; }
    void Notify() { Update(); }

private:
    BatchLODController& _batchLODController;
};

/// Switches one row's group. The manager adds it to the row's move point.
class BatchLODController : public engine::Component, public Action::Events::IMovePointHandler {
public:
    void Initialize(Tuvesk::Vuvorire::Utility::IObserver& observer, const BatchLOD& batchLOD);

    const BatchLOD& GetBatchLOD() const { return _batchLOD; }
    /// The move point's hierarchy path when it was initialised.
    const std::string& Path() const { return _path; }
    int UniqueHash() const;

    void Activate();
    void Deactivate();
    /// Makes its group the only one that is on.
    void UpdateLOD() { _batchLODObservable.Notify(); }

    void OnDidArrive(Action::IMoveInteraction&, Action::IMoveInteraction*) override { UpdateLOD(); }

private:
    BatchLOD _batchLOD;
    BatchLODObservable _batchLODObservable{*this};
    std::string _path;
};

/// On a group's root, so that a scene can wire an event to wake the group.
class BatchLODParent : public engine::Component {
public:
    static void Describe(engine::Schema<BatchLODParent>& schema);

    void AddBatchLODController(BatchLODController& controller);
    void UpdateLOD();

private:
    std::vector<engine::Ref<BatchLODController>> _controllerList;
};

/// Keeps only the player's surroundings alive: arriving at a listed move point switches its group on and all others
/// off.
class BatchLODManager : public TembrikLibrary::SingletonMonoBehavior<BatchLODManager>,
                        public Tuvesk::Vuvorire::Utility::IObserver {
public:
    static void Describe(engine::Schema<BatchLODManager>& schema);

    bool IsInitialized() const { return _isInitialized; }
    void OnUpdate(Tuvesk::Vuvorire::Utility::Observable& observable) override;

    engine::Signal<> OnInitialized;

private:
    void Start() override;
    void Initialize();
    void AddController(BatchLOD row);
    void SwitchTo(BatchLODController& arrived);

    std::vector<BatchLOD> _batchLODList;

    std::vector<engine::Ref<BatchLODController>> _batchLODControllerList;
    engine::Ref<BatchLODController> _earlyArrival;  ///< the last one before initialisation had finished
    bool _isInitialized = false;
};

}  // namespace QZ::System
