/*
 * Fills the status texts of the menu and covers the unexplored areas of the map.
 * StatusViewController fixes the order of an update and leaves each part to a virtual method; the
 * in-game view answers with the counts of one stage, the out-of-game view with sums over all
 * stages. Both read their numbers through CurrentStatus and write them through Show. The area
 * covers are separate and follow the current stage at each update.
 */
#include "ui/menu/StatusViews.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/progress/CurrentStatus.h"
#include "core/progress/ProgressModels.h"
#include "core/stage/StageManager.h"
#include "core/windows/StageTexts.h"
#include "engine/ui/Text.h"
#include "foundation/models/ModelAllocator.h"

using namespace engine;
using namespace QZ::System;

namespace QZ::UI {

// These texts are optional fields; Show passes over those that a layout leaves out.
void StatusViewController::Describe(Schema<StatusViewController>& schema) {
    schema.Field("_totalTreasureValueText", &StatusViewController::_totalTreasureValueText)
        .Field("_hasGotTreasureValueText", &StatusViewController::_hasGotTreasureValueText)
        .Field("_totalEloiValueText", &StatusViewController::_totalEloiValueText)
        .Field("_hasReleasedEloiValueText", &StatusViewController::_hasReleasedEloiValueText)
        .Field("_currentCrystalValueText", &StatusViewController::_currentCrystalValueText)
        .Operation("OnUpdate", &StatusViewController::OnUpdate);
}

void StatusViewController::OnUpdate() {
    UpdateTreasureStatusView();
    UpdateCrystalStatusView();
    UpdateEloiStatusView();
    UpdateOthers();
}

// Within the class this name means the method, so the type has to be written as
// System::StageDataModel. The model is dereferenced without a check, so a current stage must exist
// by the first call.
const System::StageDataModel& StatusViewController::StageDataModel() {
    if (!_stageDataModel) _stageDataModel = StageManager::Instance()->GetCurrentStageModel();
    return *_stageDataModel;
}

void StatusViewController::Show(const Ref<Text>& text, int value) {
    if (text) text->SetText(fmt::to_string(value));
}

void InGameStatusViewController::Describe(Schema<InGameStatusViewController>& schema) {
    schema.Base<StatusViewController>()
        .Field("_stageNameText", &InGameStatusViewController::_stageNameText)
        .Field("_stageNumText", &InGameStatusViewController::_stageNumText)
        .Required("_stageTexts", &InGameStatusViewController::_stageTexts);
}

void InGameStatusViewController::UpdateTreasureStatusView() {
    const int total = CurrentStatus::TotalTreasureNum(StageDataModel());
    const int got = CurrentStatus::HasGotTreasureNum(StageDataModel());
    Log::Info("宝のステータスView更新");
    Log::Info("取得数 / 総数 : {} / {}", got, total);
    Show(_totalTreasureValueText, total);
    Show(_hasGotTreasureValueText, got);
}

void InGameStatusViewController::UpdateCrystalStatusView() {
    const int held = CurrentStatus::CurrentTotalCrystalNum();
    Log::Info("クリスタルのステータスView更新");
    Log::Info("総取得数 : {}", held);
    Show(_currentCrystalValueText, held);
}

void InGameStatusViewController::UpdateEloiStatusView() {
    const int total = CurrentStatus::TotalEloiNum(StageDataModel());
    const int released = CurrentStatus::HasReleasedEloiNum(StageDataModel());
    Log::Info("イーロイのステータスView更新");
    Log::Info("助けた数 / 総数 : {} / {}", released, total);
    Show(_totalEloiValueText, total);
    Show(_hasReleasedEloiValueText, released);
}

// Asks for the stage key at each update, unlike the counts, which use the kept model. The table of
// texts is needed only if one of the two labels is there.
void InGameStatusViewController::UpdateOthers() {
    const StageKey stage = StageManager::Instance()->CurrentStageKey();
    if (_stageNameText) _stageNameText->SetText(_stageTexts->StageName(stage));
    if (_stageNumText) _stageNumText->SetText(_stageTexts->StageNum(stage));
}

void OutGameStatusViewController::Describe(Schema<OutGameStatusViewController>& schema) {
    schema.Base<StatusViewController>();
}

// Built from the members of StageKey at the first call and then kept, so a stage added to the enum
// joins the sums without a change here. NoSet is left out because it stands for no stage. The
// models are found by the member's name, the same way StageMap.cpp finds them.
const std::vector<std::shared_ptr<System::StageDataModel>>& OutGameStatusViewController::AllStageDataModel() {
    if (_allStageDataModel.empty()) {
        for (const EnumMember& member : EnumMembers<StageKey>()) {
            if (member.value == static_cast<int>(StageKey::NoSet)) continue;
            _allStageDataModel.push_back(ModelAllocator::GetOrCreateModel<System::StageDataModel>(member.name));
        }
    }
    return _allStageDataModel;
}

// Adds up both numbers over all stages: 3 of 10 in one and 5 of 8 in another show as 8 of 18.
void OutGameStatusViewController::UpdateTreasureStatusView() {
    int total = 0, got = 0;
    for (const auto& stage : AllStageDataModel()) {
        total += CurrentStatus::TotalTreasureNum(*stage);
        got += CurrentStatus::HasGotTreasureNum(*stage);
    }
    // The list of stage names serves the log alone, so it is not built while logging is off.
    if (Log::IsEnabled()) {
        std::vector<std::string> stages;
        for (const auto& stage : AllStageDataModel()) stages.push_back(stage->ID());
        Log::Info("宝のステータスView更新");
        Log::Info("{} : {}", total, got);
        Log::Info("[{}]", fmt::join(stages, ", "));
    }
    Show(_totalTreasureValueText, total);
    Show(_hasGotTreasureValueText, got);
}

// The crystals held are one number for the whole game and not one for each stage, so this is the
// same call as in the in-game view. Adding it up in a loop over the stages would multiply it.
void OutGameStatusViewController::UpdateCrystalStatusView() {
    const int held = CurrentStatus::CurrentTotalCrystalNum();
    Log::Info("クリスタルのステータスView更新");
    Log::Info("{}", held);
    Show(_currentCrystalValueText, held);
}

// Summed in the same way as the treasures, over the same kept list of models.
void OutGameStatusViewController::UpdateEloiStatusView() {
    int total = 0, released = 0;
    for (const auto& stage : AllStageDataModel()) {
        total += CurrentStatus::TotalEloiNum(*stage);
        released += CurrentStatus::HasReleasedEloiNum(*stage);
    }
    Log::Info("イーロイのステータスView更新");
    Log::Info("{} : {}", total, released);
    Show(_totalEloiValueText, total);
    Show(_hasReleasedEloiValueText, released);
}

void ArchievedAreaIcon::Describe(Schema<ArchievedAreaIcon>& schema) {
    schema.Required("ArchievedAreaKey", &ArchievedAreaIcon::ArchievedAreaKey)
        .Required("ArchievedAreaObject", &ArchievedAreaIcon::ArchievedAreaObject);
}

void ArchievedAreaIconSet::Describe(Schema<ArchievedAreaIconSet>& schema) {
    schema.Required("StageKey", &ArchievedAreaIconSet::StageKey)
        .Field("ArchievedAreaIconList", &ArchievedAreaIconSet::ArchievedAreaIconList);
}

void ArchievedAreaIconController::Describe(Schema<ArchievedAreaIconController>& schema) {
    schema.Field("_archievedAreaIconSetList", &ArchievedAreaIconController::_archievedAreaIconSetList);
}

// Takes the first set with the current stage's key. A stage without a set leaves every cover as it
// was, and covers of other stages are not touched either.
void ArchievedAreaIconController::OnUpdate() {
    const StageKey stage = StageManager::Instance()->GetCurrentStageModel()->GetStageKey();
    const auto set = std::ranges::find(_archievedAreaIconSetList, stage, &ArchievedAreaIconSet::StageKey);
    if (set == _archievedAreaIconSetList.end()) return;
    for (const ArchievedAreaIcon& icon : set->ArchievedAreaIconList) {
        const bool explored =
            ModelAllocator::GetOrCreateModel<ArchievedAreaDataModel>(EnumName(icon.ArchievedAreaKey))->HasArchieved;
        // The object is a cover, hence the negation: it shows while the area is unexplored. It is
        // set in both directions, so each update brings it back in line with the model.
        icon.ArchievedAreaObject->SetActive(!explored);
    }
}

}  // namespace QZ::UI
