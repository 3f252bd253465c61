/*
 * Finds a stage's row in a list and has the text system turn one of its keys into text. The three
 * getters differ in the StageNameSet member they pass to Message, which does the search and the
 * failure handling for them.
 */
#include "core/windows/StageTexts.h"

#include "core/hub/SystemManager.h"

using namespace engine;

namespace QZ::UI {

void StageNameSet::Describe(Schema<StageNameSet>& schema) {
    schema.Required("StageKey", &StageNameSet::StageKey)
        .Field("StageNum", &StageNameSet::StageNum)
        .Field("StageName", &StageNameSet::StageName)
        .Field("StageUnlockMessage", &StageNameSet::StageUnlockMessage);
}

void StageTexts::Describe(Schema<StageTexts>& schema) {
    schema.Field("_stageNameSetList", &StageTexts::_stageNameSetList);
}

std::string StageTexts::StageName(StageKey stage) const {
    return Message(stage, &StageNameSet::StageName);
}

std::string StageTexts::StageNum(StageKey stage) const {
    return Message(stage, &StageNameSet::StageNum);
}

std::string StageTexts::StageUnlockMessage(StageKey stage) const {
    return Message(stage, &StageNameSet::StageUnlockMessage);
}

// The first row wins if a stage is listed twice; an empty list throws just as a missing stage
// does.
std::string StageTexts::Message(StageKey stage, StringKey StageNameSet::*text) const {
    const auto names = std::ranges::find(_stageNameSetList, stage, &StageNameSet::StageKey);
    if (names == _stageNameSetList.end()) {
        throw std::out_of_range(fmt::format("{} lists no texts for stage {}", GetObject().Path(), EnumName(stage)));
    }
    // With &StageNameSet::StageNum as text, this reads the found row's StageNum.
    return System::SystemManager::Instance()->String().GetMessage((*names).*text);
}

}  // namespace QZ::UI
