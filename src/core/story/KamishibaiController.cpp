/*
 * Chooses where the opening story leads by one saved flag, read once in Start. The story's end
 * and, on later showings, a click both leave through a scene changer, and the unload that follows
 * stops the music and saves the flag. The member keeps the value read at the start, so saving does
 * not change the route of the showing in progress.
 */
#include "core/story/KamishibaiController.h"

#include "core/save/SaveDataModel.h"
#include "core/stage/SceneChangers.h"
#include "core/story/KamishibaiEvents.h"
#include "foundation/input/VRHandController.h"
#include "foundation/models/OptionPlayerPrefs.h"
#include "foundation/scenes/SceneController.h"

using namespace engine;
using Tuvesk::Vuvorire::Utility::SceneController;
using Tuvesk::Vuvorire::Utility::VRHandController;
namespace OptionPlayerPrefs = QZ::System::OptionPlayerPrefs;

namespace QZ::Kamishibai::System {

void KamishibaiController::Describe(Schema<KamishibaiController>& schema) {
    schema.Required("_titleSceneChanger", &KamishibaiController::_titleSceneChanger)
        .Required("_wakeupSceneChanger", &KamishibaiController::_wakeupSceneChanger)
        .Required("_soundEvent", &KamishibaiController::_soundEvent)
        .Field("_skipHint", &KamishibaiController::_skipHint)
        .Operation("OnKamishibaiEndHandler", &KamishibaiController::OnKamishibaiEndHandler);
}

void KamishibaiController::Start() {
    SceneController::Instance()->OnBeforeUnload.Add(this, &KamishibaiController::OnBeforeUnloadHandler);
    _hasWatched = OptionPlayerPrefs::LoadWatchedOpening();
    if (_skipHint) _skipHint->SetActive(_hasWatched);
    if (!_hasWatched) QZ::System::SaveDataModel::CreateOrLoad();
}

void KamishibaiController::Update() {
    // The flag is tested first, so a click during the first showing does nothing.
    if (_hasWatched && VRHandController::ClickButtonDown()) _titleSceneChanger->GoToNext();
}

void KamishibaiController::OnKamishibaiEndHandler() {
    (_hasWatched ? _titleSceneChanger : _wakeupSceneChanger)->GoToNext();
}

void KamishibaiController::OnBeforeUnloadHandler() {
    Log::Info("Unload scene [{}]", GetObject().GetScene().Name());
    // Unhooked on the first call, so later unloads do not come back here.
    SceneController::Instance()->OnBeforeUnload.Remove(this, &KamishibaiController::OnBeforeUnloadHandler);
    _soundEvent->StopSound(0.0f);
    // Saved on the unload itself, not at the story's end, so a showing that is left early also
    // counts as watched.
    OptionPlayerPrefs::SaveWatchedOpening(true);
}

}  // namespace QZ::Kamishibai::System
