/*
 * Switches groups of scene objects on and off according to the move point the player has reached.
 * The manager waits for the simple LODs, then puts a controller on each row's move point. A
 * controller reports an arrival through its observable to the manager, which switches the other
 * groups off and the arrived one on, records the move point in the user data and saves. Rows that
 * name the same group share its AnimRestore and its BatchLODParent, through which a scene event
 * can report an arrival too.
 */
#include "core/lod/BatchLOD.h"

#include "core/lod/SimpleLOD.h"
#include "core/progress/UserDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "foundation/behaviours/AnimRestore.h"
#include "foundation/utility/Extensions.h"
#include "foundation/utility/GameObjectUtility.h"
#include "foundation/utility/ObjectExtensions.h"
#include "keys/HashedKey.h"
#include "snake/travel/MoveInteraction.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Extension;
using namespace Tuvesk::Vuvorire::Utility;

namespace QZ::System {

void BatchLOD::Describe(Schema<BatchLOD>& schema) {
    schema.Required("MoveInteraction", &BatchLOD::MoveInteraction)
        .Required("BatchLODParentObject", &BatchLOD::BatchLODParentObject)
        .Field("EnableActiveFromTheFirst", &BatchLOD::EnableActiveFromTheFirst);
}

void BatchLODController::Initialize(IObserver& observer, const BatchLOD& batchLOD) {
    _batchLOD = batchLOD;
    _batchLODObservable.AddObserver(&observer);
    _path = GameObjectUtility::GetHierarchyPath(GetObject());
    if (_batchLOD.EnableActiveFromTheFirst) {
        Activate();
    } else {
        Deactivate();
    }
}

int BatchLODController::UniqueHash() const {
    // Depends on the hierarchy path alone, so renaming or reparenting the move point gives a hash
    // that no longer matches one saved earlier.
    return HashKeyName(_path);
}

void BatchLODController::Activate() {
    if (_batchLOD.IsActive()) return;
    _batchLOD.BatchLODParentObject->SetActive(true);
    _batchLOD.AnimRestore->Restore();
}

void BatchLODController::Deactivate() {
    // Several controllers can share a group; this keeps the second from saving again once the
    // group is off.
    if (!_batchLOD.IsActive()) return;
    _batchLOD.AnimRestore->Save();
    _batchLOD.BatchLODParentObject->SetActive(false);
}

void BatchLODParent::Describe(Schema<BatchLODParent>& schema) {
    schema.Operation("UpdateLOD", &BatchLODParent::UpdateLOD);
}

void BatchLODParent::AddBatchLODController(BatchLODController& controller) {
    ListExtensions::AddOnce(_controllerList, &controller);
}

void BatchLODParent::UpdateLOD() {
    for (BatchLODController* controller : _controllerList) {
        // Each controller reports separately, so for a group with several rows the last one in the
        // list is the move point that stays recorded.
        if (controller != nullptr) controller->UpdateLOD();
    }
}

void BatchLODManager::Describe(Schema<BatchLODManager>& schema) {
    schema.Base<SingletonMonoBehavior>()
        .Field("_batchLODList", &BatchLODManager::_batchLODList)
        .Event("OnInitialized", &BatchLODManager::OnInitialized);
}

void BatchLODManager::Start() {
    if (SimpleLODManager::Instance()->IsInitialized()) {
        Initialize();
    } else {
        SimpleLODManager::Instance()->OnInitialized.Add(this, &BatchLODManager::Initialize);
    }
}

void BatchLODManager::Initialize() {
    // The signal can fire again for a later stage, and a second pass would add a second set of
    // controllers.
    if (_isInitialized) return;
    for (BatchLOD& row : _batchLODList) {
        // A group is on at first if any of its rows says so.
        row.EnableActiveFromTheFirst = std::ranges::any_of(_batchLODList, [&](const BatchLOD& other) {
            // Otherwise a later row with the flag off would switch the group off right after an
            // earlier row had switched it on.
            return other.EnableActiveFromTheFirst && other.BatchLODParentObject == row.BatchLODParentObject;
        });
        AddController(row);
    }
    _isInitialized = true;
    OnInitialized();
    if (_earlyArrival) SwitchTo(*_earlyArrival);
}

void BatchLODManager::AddController(BatchLOD row) {
    auto& controller = row.MoveInteraction->GetObject().AddComponent<BatchLODController>();
    _batchLODControllerList.emplace_back(&controller);
    Object& root = *row.BatchLODParentObject;
    GameObjectExtension::EnsureComponent<BatchLODParent>(root).AddBatchLODController(controller);
    // Must be set before Initialize, which copies the row and may use AnimRestore at once to
    // switch the group.
    row.AnimRestore = &GameObjectExtension::EnsureComponent<AnimRestore>(root);
    controller.Initialize(*this, row);
}

void BatchLODManager::OnUpdate(Observable& observable) {
    BatchLODController& arrived = dynamic_cast<BatchLODObservable&>(observable).GetBatchLODController();
    if (_isInitialized) {
        SwitchTo(arrived);
    } else {
        _earlyArrival = &arrived;
    }
}

void BatchLODManager::SwitchTo(BatchLODController& arrived) {
    const Object* group = arrived.GetBatchLOD().BatchLODParentObject;
    for (BatchLODController* controller : _batchLODControllerList) {
        // Rows of the arrived group are passed over, so a move within a group does not switch it
        // off and on.
        if (controller != nullptr && controller->GetBatchLOD().BatchLODParentObject != group) controller->Deactivate();
    }
    arrived.Activate();

    const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
    user->LastBatchLODObjectPathHash = arrived.UniqueHash();
    user->LastBatchLODObjectPath = arrived.Path();
    user->Apply();
    AutoSaveManager::Instance()->Save(false);
}

}  // namespace QZ::System
