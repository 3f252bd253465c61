/*
 * Lays a stage's fast-travel points and the player's mark over its flat map, and carries the
 * player to the point chosen there. DoMapTransfer turns world points into buttons, and both these
 * and the player's mark get their place from MapPosition, so one set of position and rotation
 * offsets serves both. A button asks through the dialog first; the answer leads to DoFastTravel,
 * which either warps the snake within the stage or fades out and changes scene. The offsets live
 * in the MapTransferManager singleton, while the opened state of a point lives in a model found by
 * the name of its key.
 */
#include "ui/menu/StageMap.h"

#include "core/hub/SystemManager.h"
#include "core/player/FastTravelPoint.h"
#include "core/player/Player.h"
#include "core/progress/ProgressModels.h"
#include "core/progress/UserDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "core/stage/StageManager.h"
#include "core/windows/DialogBoxController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/models/ModelAllocator.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/utility/GameObjectUtility.h"
#include "snake/SnakeControllerBase.h"
#include "snake/actions/ISnakeActionController.h"
#include "snake/travel/MoveInteraction.h"
#include "ui/menu/InGameMenu.h"

using namespace engine;
using namespace QZ::System;
using Tuvesk::Vuvorire::Utility::EditorUtility::FindAllObjects;

namespace QZ::UI {

void StageMapSet::Describe(Schema<StageMapSet>& schema) {
    schema.Required("StageKey", &StageMapSet::StageKey)
        .Required("StageMap", &StageMapSet::StageMap)
        .Field("StageCylinder", &StageMapSet::StageCylinder);
}

void StageMapManager::Describe(Schema<StageMapManager>& schema) {
    schema.Base<SingletonMonoBehavior>().Field("_stageMapSetList", &StageMapManager::_stageMapSetList);
}

// SetStageMap only switches maps on, so hiding them all here is what leaves a single one in view.
// The cylinders are not touched.
void StageMapManager::Start() {
    for (const StageMapSet& set : _stageMapSetList) set.StageMap->SetActive(false);
}

// The first entry with the current stage's key wins. A stage without an entry changes nothing, so
// after Start no map shows.
void StageMapManager::SetStageMap() {
    const StageKey stage = StageManager::Instance()->CurrentStageKey();
    const auto set = std::ranges::find(_stageMapSetList, stage, &StageMapSet::StageKey);
    if (set == _stageMapSetList.end()) return;
    set->StageMap->SetActive(true);
    if (set->StageCylinder) set->StageCylinder->SetActive(true);
}

void MapTransferManager::Describe(Schema<MapTransferManager>& schema) {
    schema.Base<SingletonMonoBehavior>()
        .Field("_sceneName", &MapTransferManager::_sceneName)
        .Field("_fastTravelButton", &MapTransferManager::_fastTravelButton)
        .Field("_buttonParent", &MapTransferManager::_buttonParent)
        .Field("_offsetScale", &MapTransferManager::_offsetScale)
        .Field("_offsetPos", &MapTransferManager::_offsetPos)
        .Field("_offsetRot", &MapTransferManager::_offsetRot)
        .Field("_enableAdjustment", &MapTransferManager::_enableAdjustment)
        .Operation("DoMapTransfer", &MapTransferManager::DoMapTransfer)
        .Operation("UpdatePos", &MapTransferManager::UpdatePos)
        .Operation("Disconnect", &MapTransferManager::Disconnect);
}

// This setter and the next two store the value in any case, and move the buttons only between
// DoMapTransfer and Disconnect. Outside that span the new offset counts from the next placement
// on.
void MapTransferManager::SetOffsetScale(float scale) {
    _offsetScale = scale;
    if (_enableAdjustment) UpdatePos();
}

void MapTransferManager::SetOffsetPos(const Vec3& position) {
    _offsetPos = position;
    if (_enableAdjustment) UpdatePos();
}

void MapTransferManager::SetOffsetRot(const Vec3& degrees) {
    _offsetRot = degrees;
    if (_enableAdjustment) UpdatePos();
}

// The order matters. FindFastTravelPoints refuses keys that are still in the dictionary, so the
// old layout goes first; the buttons are made at zero and get their place only in UpdatePos.
// Adjustment is turned on last, so a first layout that throws leaves it off.
void MapTransferManager::DoMapTransfer() {
    ResetAll();
    FindFastTravelPoints();
    DiployFastTravelButton();
    UpdatePos();
    _enableAdjustment = true;
}

void MapTransferManager::ResetAll() {
    for (const auto& [key, point] : _fastTravelPointDict) {
        if (!point.Button) continue;
        // Out of sight and out of every search now, so that a new layout in the same frame meets only its own.
        point.Button->SetActive(false);
        point.Button->Destroy();
    }
    // Forgetting the points also lets the same keys be found again without counting as duplicates.
    _fastTravelPointDict.clear();
}

// Takes the first centre found if the scene has several. It fills in positions and keys only; the
// buttons stay empty until DiployFastTravelButton.
void MapTransferManager::FindFastTravelPoints() {
    const auto centres = FindAllObjects<StageMapCenterAnchor>(_sceneName);
    if (centres.empty()) throw std::runtime_error(fmt::format("{} has no centre for its map", _sceneName));
    const Vec3 c = centres.front()->GetTransform().Position();
    // Found aside, so that a scene in error leaves nothing half laid out.
    std::map<FastKey, FastTravelData> found;
    for (const Ref<FastTravelPoint>& point : FindAllObjects<FastTravelPoint>(_sceneName)) {
        // Height is dropped: world x and z become the two map axes. With the centre at (10, 0,
        // 20), a point at (13, 5, 16) is kept as (3, -4).
        const Vec3 p = point->GetTransform().Position();
        const FastKey key = point->GetFastKey();
        // A key counts as a duplicate whether it came from this search or is left from an earlier
        // one, so a second call without ResetAll throws for the points it already knows.
        if (_fastTravelPointDict.contains(key) ||
            !found.try_emplace(key, FastTravelData{{p.x - c.x, p.z - c.z}, {}, key}).second) {
            throw std::invalid_argument(fmt::format("{} has two fast-travel points {}", _sceneName, EnumName(key)));
        }
    }
    // The check above has ruled out shared keys, so merge moves every entry across.
    _fastTravelPointDict.merge(found);
}

// Each call makes new copies and overwrites the stored references, so it belongs after ResetAll
// and FindFastTravelPoints.
void MapTransferManager::DiployFastTravelButton() {
    for (auto& [key, point] : _fastTravelPointDict) {
        Object& button = Instantiate(*_fastTravelButton, Vec3{}, kIdentity, &_buttonParent->GetTransform());
        button.SetName(fmt::format("FastTravelButton_{}", EnumName(key)));
        // The copy carries the template's key until this call. The button looks up its model by
        // this key, so it decides which point the button opens.
        button.RequireComponent<FastTravelButton>().SetKey(point.Key);
        point.Button = &button;
    }
}

// Entries that have no button yet are skipped, so this may run between finding the points and
// making their buttons.
void MapTransferManager::UpdatePos() {
    for (const auto& [key, point] : _fastTravelPointDict) {
        if (point.Button) {
            point.Button->GetTransform().SetPosition(
                MapPosition(point.Pos, _offsetScale, _buttonParent->GetTransform()));
        }
    }
}

// The buttons are not destroyed, only forgotten. A later ResetAll therefore does not remove them,
// and the offset setters no longer move them.
void MapTransferManager::Disconnect() {
    _fastTravelPointDict.clear();
    _enableAdjustment = false;
}

// The offset is scaled, then turned by the layout's rotation, then taken through the parent's
// transform; the position offset is added last, so the parent neither scales nor turns it. With no
// offsets, d = (3, -4) at scale 2 is (6, -8, 0) in the parent's space.
Vec3 MapTransferManager::MapPosition(Vec2 d, float scale, const Transform& parent) {
    Vec3 offsetRot{}, offsetPos{};
    // Without a layout manager both offsets stay zero, and the mark can still be placed.
    if (const Ref<MapTransferManager> layout = Instance()) {
        offsetRot = layout->_offsetRot;
        offsetPos = layout->_offsetPos;
    }
    const Vec3 onMap = Euler(offsetRot) * (Vec3(d.x, d.y, 0.0f) * scale);
    return parent.TransformPoint(onMap) + offsetPos;
}

void PlayerIconOffsetSet::Describe(Schema<PlayerIconOffsetSet>& schema) {
    schema.Required("StageKey", &PlayerIconOffsetSet::StageKey).Field("Offset", &PlayerIconOffsetSet::Offset);
}

void PlayerIconController::Describe(Schema<PlayerIconController>& schema) {
    schema.Required("_playerIconArrowA", &PlayerIconController::_playerIconArrowA)
        .Required("_playerIconArrowB", &PlayerIconController::_playerIconArrowB)
        .Field("_playerIconOffsetSetList", &PlayerIconController::_playerIconOffsetSetList);
}

// The scale comes from this stage's entry in the controller's own list, not from the manager's
// scale, whereas position and rotation offsets are the manager's.
void PlayerIconController::AdjustPlayerIconOnMap() {
    const Ref<StageMapCenterAnchor> center = FindComponent<StageMapCenterAnchor>();
    const StageKey stage = StageManager::Instance()->GetCurrentStageModel()->GetStageKey();
    const auto offset = std::ranges::find(_playerIconOffsetSetList, stage, &PlayerIconOffsetSet::StageKey);
    const Ref<Player> player = Player::GetPlayer();
    // A stage without a map, or whose map has no scale for the mark, shows none.
    const bool shown = center && offset != _playerIconOffsetSetList.end() && player && GetTransform().Parent();
    GetObject().SetActive(shown);
    // Everything below relies on this return: the centre, the list entry, the player and the
    // parent are used without another check.
    if (!shown) return;

    const Vec3 p = player->GetTransform().Position();
    const Vec3 c = center->GetTransform().Position();
    GetTransform().SetPosition(
        MapTransferManager::MapPosition({p.x - c.x, p.z - c.z}, offset->Offset, *GetTransform().Parent()));
    const float rotZ = MapTransferManager::Instance() ? MapTransferManager::Instance()->OffsetRot().z : 0.0f;
    float yaw = EulerAngles(player->GetCamera().GetTransform().Rotation()).y;
    // Brings the angle into 0 to 360, so -90 becomes 270; the direction stays the same.
    if (yaw < 0.0f) yaw += 360.0f;
    // A turn about the world's upright axis becomes one about the map's z axis with the opposite
    // sign, and the map's own turn is added. With the map at 30 and the view at 90, the arrow
    // stands at -60.
    const Quat heading = Euler(0.0f, 0.0f, rotZ - yaw);
    _playerIconArrowA->GetTransform().SetLocalRotation(heading);
    _playerIconArrowB->GetTransform().SetLocalRotation(heading);
}

void FastTravelButton::Describe(Schema<FastTravelButton>& schema) {
    schema.Field("_dialogBox", &FastTravelButton::_dialogBox)
        .Required("_key", &FastTravelButton::_key)
        .Field("_chosenMark", &FastTravelButton::_chosenMark);
}

// Looked up at each call, so a key given by SetKey after creation takes effect at once.
std::shared_ptr<FastTravelModel> FastTravelButton::FastTravelModel() const {
    return ModelAllocator::GetOrCreateModel<System::FastTravelModel>(EnumName(_key));
}

void FastTravelButton::OnCreate() {
    _button = GetComponent<Button>();
    _button->OnClick.Add(this, &FastTravelButton::ConfirmDoFastTravel);
}

// The dispatcher belongs to the SystemManager and not to this button, so a button destroyed while
// it waits for the end of a move has to take its listener away.
void FastTravelButton::OnDestroy() {
    if (_isListeningMoveEnd && SystemManager::Instance()) {
        SystemManager::Instance()->Event().PlayerEventKeyDispatcher.Detach(this,
                                                                           &FastTravelButton::ReceiveEventMoveEnd);
    }
}

void FastTravelButton::OnUpdate() {
    // A point that has not been opened at its mushroom shows nothing, and cannot be chosen.
    const bool released = FastTravelModel()->HasReleased;
    if (const Ref<Image> graphic = GetComponent<Image>()) graphic->SetEnabled(released);
    _button->SetInteractable(released);
}

void FastTravelButton::ConfirmDoFastTravel() {
    _dialogBox->SetText(SystemManager::Instance()->String().GetMessage(StringKey::MENU_TRAVEL));
    _dialogBox->Open();
    _dialogBox->OnDecide.Add(this, &FastTravelButton::DoFastTravel);
    if (_chosenMark) _chosenMark->SetActive(true);
    _isAsking = true;
}

// Watches the dialog instead of its answers, so the mark goes out once the dialog is shut,
// whichever way that happened.
void FastTravelButton::LateUpdate() {
    if (!_isAsking || _dialogBox->IsOpen()) return;
    _isAsking = false;
    if (_chosenMark) _chosenMark->SetActive(false);
}

void FastTravelButton::DoFastTravel() {
    const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
    // Only the first travel changes the flag and saves. Apply comes before Save so that the save
    // can take in the change.
    if (!user->HasFastTravelUsed) {
        user->HasFastTravelUsed = true;
        user->Apply();
        AutoSaveManager::Instance()->Save(false);
    }
    _dialogBox->OnDecide.Remove(this, &FastTravelButton::DoFastTravel);
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) snake->UseSnakeActionController(true);

    const auto point = FastTravelModel();
    const StageKey current = StageManager::Instance()->CurrentStageKey();
    // A point of the current stage needs only a warp; any other needs a new scene.
    if (point->StageKey == current) {
        _dialogBox->SetActiveInteraction(false);
        StartRoutine(TravelInStage());
        return;
    }
    // The target follows from the current stage: ST06 leads to ST07, and every other stage to
    // ST06. The scene name chosen further down repeats the same test, so the two must be changed
    // together.
    const StageKey target = current == StageKey::ST06 ? StageKey::ST07 : StageKey::ST06;
    if (const auto stage = ModelAllocator::TryGetModel<StageDataModel>(EnumName(target))) {
        // Leaves the name of the chosen point in the target stage's model before the scene
        // changes. If that model does not exist the step is skipped and the travel goes on.
        stage->StartAnchorID = std::string(EnumName(_key));
        stage->Apply();
    }
    _dialogBox->SetActiveInteraction(false);
    StartRoutine(TravelToStage(current == StageKey::ST06 ? "GameScene7" : "GameScene6"));
}

// Undoes the SetActiveInteraction(false) of DoFastTravel, so the dialog can be answered the next
// time it opens.
void FastTravelButton::CloseDialogAndMenu() {
    _dialogBox->SetActiveInteraction(true);
    _dialogBox->Close();
    _ingameUIController->CloseInGameUIImpl();
}

Routine FastTravelButton::TravelInStage() {
    SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController();
    Action::MoveInteraction* seat = FastTravelModel()->GetMoveInteraction();
    // Without a snake or a seat there is no warp, but the dialog and the menu still close.
    if (snake != nullptr && seat != nullptr) {
        snake->CurrentSnakeActionController()->ForcePerformAction(*seat, Action::PerformType::ForceWarp);
    }
    CloseDialogAndMenu();
    // The flag keeps a second travel from attaching the listener again before the first has seen
    // its MOVE_END.
    if (SystemManager::Instance() && !_isListeningMoveEnd) {
        SystemManager::Instance()->Event().PlayerEventKeyDispatcher.Attach(this,
                                                                           &FastTravelButton::ReceiveEventMoveEnd);
        _isListeningMoveEnd = true;
    }
    co_await NextFrame();
}

// Other player events pass by. The first MOVE_END closes the menu again and detaches, so one
// travel listens for one end.
void FastTravelButton::ReceiveEventMoveEnd(PlayerEventKey id) {
    if (id != PlayerEventKey::MOVE_END) return;
    _ingameUIController->CloseInGameUIImpl();
    if (SystemManager::Instance()) {
        SystemManager::Instance()->Event().PlayerEventKeyDispatcher.Detach(this,
                                                                           &FastTravelButton::ReceiveEventMoveEnd);
        _isListeningMoveEnd = false;
    }
}

// The name is taken by value, and copied again into the callback, because both the routine and the
// fade can outlast the caller's string. The callback is tied to this button's life.
Routine FastTravelButton::TravelToStage(std::string sceneName) {
    Player::GetPlayer()->StartFade({std::make_shared<FadeOutCommand>(
        1.0f, WhileAlive(this, [this, sceneName] {
            CloseDialogAndMenu();
            Tuvesk::Vuvorire::Utility::SceneController::Instance()->ChangeScene(sceneName);
        }))});
    SystemManager::Instance()->SetMasterVolumeFadeOut();
    co_await NextFrame();
}

}  // namespace QZ::UI
