/*
 * Runs the title's choice between a new game and the saved one. A click leads to Load or to
 * CreateRecord, the latter by way of a dialog when a save exists. Both start work whose callback
 * sets *_isReadyToMoveScene; Update watches that flag and fades to the next scene.
 */
#include "core/boot/SaveDataLoadManager.h"

#include "core/hub/SystemManager.h"
#include "core/progress/UserDataModel.h"
#include "core/save/SaveDataModel.h"
#include "core/stage/SceneChangers.h"
#include "core/tables/ProgressDataSets.h"
#include "core/text/Captions.h"
#include "core/windows/UIWindowController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;
using Tuvesk::Vuvorire::Sound::SoundManager;

namespace QZ::System {

void SaveDataLoadManager::Describe(Schema<SaveDataLoadManager>& schema) {
    schema.Required("_newGameScene", &SaveDataLoadManager::_newGameScene)
        .Required("_loadGameScene", &SaveDataLoadManager::_loadGameScene)
        .Required("_loadGameButton", &SaveDataLoadManager::_loadGameButton)
        .Required("_countinueText", &SaveDataLoadManager::_countinueText)
        .Required("_newGameText", &SaveDataLoadManager::_newGameText)
        .Required("_contentText", &SaveDataLoadManager::_contentText)
        .Required("_yesText", &SaveDataLoadManager::_yesText)
        .Required("_noText", &SaveDataLoadManager::_noText)
        .Required("_selectWindowController", &SaveDataLoadManager::_selectWindowController)
        .Required("_dialogWindowController", &SaveDataLoadManager::_dialogWindowController)
        .Operation("OnClickNewButton", &SaveDataLoadManager::OnClickNewButton)
        .Operation("OnClickLoadButton", &SaveDataLoadManager::OnClickLoadButton)
        .Operation("CheckOverwriteYes", &SaveDataLoadManager::CheckOverwriteYes)
        .Operation("CheckOverwriteNo", &SaveDataLoadManager::CheckOverwriteNo);
}

void SaveDataLoadManager::Start() {
    // While the title is still coming in: a press of either button makes every model of a record from them.
    LoadProgressDataSets();
    // With no save there is nothing to continue, so only a new game can be chosen.
    if (!SaveDataModel::GetDefaultModel()->ExistsData()) _loadGameButton->SetInteractable(false);
    SetCaption(*_countinueText, StringKey::TITLE_CONTINUE);
    SetCaption(*_newGameText, StringKey::TITLE_NEWGAME);
    SetCaption(*_contentText, StringKey::TITLE_NEWGAME_DIALOG);
    SetCaption(*_yesText, StringKey::UI_YES);
    SetCaption(*_noText, StringKey::UI_NO);
    // The hub is dereferenced without a test, so it has to exist before this component starts.
    SystemManager::Instance()->Sound().PlayBGM(SoundManager::kMusicChannel, SoundKey::BGM_TITLE);
}

void SaveDataLoadManager::Update() {
    // The exchange runs only once the flag is true, because || stops at the first true operand.
    // The first ready frame gets false back and goes on; later ones get true and return, so the
    // fade starts once.
    if (!*_isReadyToMoveScene || std::exchange(_isTransitioning, true)) return;
    // The record decides, not the button: a loaded game whose tutorial is not done goes to
    // _newGameScene too. It is read here because the load or save has reported back by now.
    const bool isTutorialDone = ModelAllocator::GetOrCreateModel<UserDataModel>()->HasTutorialStageDone;
    FadeOutToScene(EnumName(isTutorialDone ? _loadGameScene : _newGameScene));
}

void SaveDataLoadManager::CreateNewData() {
    // An existing record stays untouched until the player says yes in the dialog.
    if (SaveDataModel::GetDefaultModel()->ExistsData()) {
        _dialogWindowController->Open();
    } else {
        CreateRecord();
    }
    // Either way, or a second click would find the new file and ask about overwriting it.
    _selectWindowController->Close();
}

void SaveDataLoadManager::CheckOverwriteYes() {
    CreateRecord();
    _dialogWindowController->Close();
}

void SaveDataLoadManager::CheckOverwriteNo() {
    _dialogWindowController->Close();
    // Back to the choice that CreateNewData closed when it opened the dialog.
    _selectWindowController->Open();
}

void SaveDataLoadManager::CreateRecord() {
    const auto slot = SaveDataModel::GetDefaultModel();
    // Comes before Save, so that the new record is the one written.
    SaveDataModel::Create(slot);
    // A failed save is no reason to keep the player from playing.
    SaveDataModel::Save(slot, [isReady = _isReadyToMoveScene](bool /*succeeded*/) {
        // The callback holds a copy of the flag's pointer and not `this`, so it touches no member
        // of this component, however late the save ends.
        Log::Info("Save done in SaveDataLoadManager.");
        *isReady = true;
    });
}

void SaveDataLoadManager::OnClickLoadButton() {
    Load();
    SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_UI_GAMESTART, &GetTransform(), false);
}

void SaveDataLoadManager::Load() {
    // The record passed to the callback goes unused; Update asks UserDataModel instead.
    SaveDataModel::Load(SaveDataModel::GetDefaultModel(),
                        [isReady = _isReadyToMoveScene](const SaveDataModel::Pointer&) { *isReady = true; });
    _selectWindowController->Close();
}

}  // namespace QZ::System
