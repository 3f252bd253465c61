/*
 * Gives move points their side effects: finishing the stage, holding bodies still, turning the
 * view and changing the camera's clip planes. Each component reacts to the arrival and departure
 * calls that MoveInteraction makes to handlers on its own object. The goal runs on as a timed
 * routine, while the others finish within the call. BiteFixer keeps its own record of what to
 * restore, whereas the camera setting takes the values from the stage manager.
 */
#include "snake/travel/MovePointHandlers.h"

#include "core/hub/SystemManager.h"
#include "core/player/Player.h"
#include "core/stage/StageManager.h"
#include "core/stage/StageMapMasterData.h"
#include "engine/physics/Body.h"
#include "engine/platform/Headset.h"
#include "engine/render/Camera.h"

using namespace engine;
using namespace QZ::System;
using QZ::UI::StageMapMasterData;

namespace QZ::Action {
namespace {

// Needs an existing player, whose camera it changes.
void SetClipPlanes(float nearClip, float farClip) {
    Camera& camera = Player::GetPlayer()->GetCamera();
    camera.SetNearClip(nearClip);
    camera.SetFarClip(farClip);
}

}  // namespace

void GoalPerformance::Describe(Schema<GoalPerformance>& schema) {
    schema.Required("_goalPrefab", &GoalPerformance::_goalPrefab)
        .Field("_parent", &GoalPerformance::_parent)
        .Field("_delayForStartPerformance", &GoalPerformance::_delayForStartPerformance)
        .Field("_delayForBackHome", &GoalPerformance::_delayForBackHome)
        .Operation("Perform", &GoalPerformance::Perform);
}

// The stage is cleared and the event posted at once; only the celebration and the trip home wait.
void GoalPerformance::Perform() {
    StageManager::Instance()->ClearStage();
    PostSystemEvent(SystemEventKey::Goal);
    StartRoutine(Celebrate());
}

// The second delay starts after the first: with the defaults, the prefab and sound come at 1 s and
// the home scene loads at 8 s.
Routine GoalPerformance::Celebrate() {
    co_await Seconds(_delayForStartPerformance);
    Instantiate(*_goalPrefab, _parent);
    SystemManager::Instance()->Sound().PlaySE(SoundKey::JNG_STAGE_CLEAR, &GetTransform());
    co_await Seconds(_delayForBackHome);
    // Not through the scene controller: the objects of a cleared stage are not stored.
    Scenes::Get().Load(StageMapMasterData::HomeSceneName());
}

void BiteFixer::Describe(Schema<BiteFixer>& schema) {
    schema.Field("_rigidbodList", &BiteFixer::_rigidbodList);
}

void BiteFixer::OnDidArrive(IMoveInteraction&, IMoveInteraction*) {
    // Arriving again without having left keeps the first record.
    if (_backupFlags.empty()) {
        // All the flags are recorded before any body is changed. A body listed twice is thus
        // recorded twice with its original flag, rather than the second time as already kinematic.
        for (const Ref<Body>& body : _rigidbodList) {
            if (body) _backupFlags.emplace_back(body, body->IsKinematic());
        }
    }
    for (const Ref<Body>& body : _rigidbodList) {
        if (body) body->SetKinematic(true);
    }
}

void BiteFixer::OnWillLeave(IMoveInteraction&, IMoveInteraction*) {
    for (const auto& [body, wasKinematic] : _backupFlags) {
        if (body) body->SetKinematic(wasKinematic);
    }
    // Emptying the record lets the next arrival take a new one, which picks up kinematic flags
    // changed between visits.
    _backupFlags.clear();
}

void ArrivalView::OnDidArrive(IMoveInteraction&, IMoveInteraction*) {
    // The heading comes from this component's own transform, so turning that object sets the view.
    Headset::Get().FaceToward(GetTransform().Forward());
}

void MovePointCameraSetting::Describe(Schema<MovePointCameraSetting>& schema) {
    schema.Field("_cameraNear", &MovePointCameraSetting::_cameraNear)
        .Field("_cameraFar", &MovePointCameraSetting::_cameraFar);
}

void MovePointCameraSetting::OnDidArrive(IMoveInteraction&, IMoveInteraction*) {
    SetClipPlanes(_cameraNear, _cameraFar);
}

// Reads the stage's values at departure instead of saving them on arrival, so a change made to
// them during the stay is respected.
void MovePointCameraSetting::OnDidLeave(IMoveInteraction&, IMoveInteraction*) {
    const StageManager& stages = *StageManager::Instance();
    SetClipPlanes(stages.CurrentCameraNear(), stages.CurrentCameraFar());
}

}  // namespace QZ::Action
