/*
 * Reads the state of the running game as plain numbers, for a script's conditions and for random
 * play. Each fact looks its objects up afresh when measured and keeps nothing between calls, so a
 * value holds for that moment only. Yes-or-no facts come out as 1 or 0, since a bool turns into a
 * double on return. The table at the end ties each function to the name a script uses and to the
 * number of words it takes.
 */
#include "core/player/Player.h"
#include "core/stage/StageManager.h"
#include "core/talk/TalkController.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "foundation/sound/AudioMixerManager.h"
#include "replay/Facts.h"
#include "snake/body/SnakeControllerMain.h"
#include "snake/body/SnakeJointController.h"
#include "snake/pointer/ActionHint.h"
#include "snake/tension/BiteTension.h"
#include "ui/signs/SignboardPageController.h"

using namespace engine;
using namespace QZ::System;

namespace replay {
namespace {

using Arguments = Fact::Arguments;

double Setting(const Arguments& words) {
    return Preferences::Get().GetInt(words[0]);
}

// Null without a snake, and also when the current one is of another kind.
QZ::SnakeControllerMain* LiveSnake() {
    return dynamic_cast<QZ::SnakeControllerMain*>(QZ::SnakeControllerBase::GetSnakeController());
}

double Ready(const Arguments&) {
    const QZ::SnakeControllerBase* snake = QZ::SnakeControllerBase::GetSnakeController();
    if (snake == nullptr || snake->CurrentSnakeActionController() == nullptr) return false;
    return snake->CanReaction() && !snake->IsDisableActionController() && !Player::GetPlayer()->IsFadeExec();
}

// The live snake holds by its joint; the route snake by its tension.
double Biting(const Arguments&) {
    QZ::SnakeControllerBase* snake = QZ::SnakeControllerBase::GetSnakeController();
    if (snake == nullptr || !snake->IsBited()) return false;
    if (const QZ::SnakeControllerMain* live = LiveSnake()) return live->GetJointController().GetBiteJoint() != nullptr;
    const QZ::BiteTension* tension = snake->GetBiteTension();
    return tension != nullptr && tension->IsBited();
}

double Stretch(const Arguments&) {
    Vec3 point, stretch;
    if (QZ::SnakeControllerBase* snake = QZ::SnakeControllerBase::GetSnakeController())
        snake->GetStrechParameter(point, stretch);
    // The point comes with the same call and is dropped; only the length is measured.
    return Length(stretch);
}

double InStage(const Arguments& words) {
    const StageManager& stages = *StageManager::Instance();
    // The key alone is not enough: until the manager is ready too, this stays 0.
    return stages.CurrentStageKey() == ParseKey<StageKey>(words[0]) && stages.IsReady();
}

double Reading(const Arguments&) {
    const auto panel = FindComponent<QZ::UI::SignboardPageController>();
    return panel && panel->IsOpen();
}

// The open page, counted from 0; -1 with the panel shut.
double Page(const Arguments&) {
    const auto panel = FindComponent<QZ::UI::SignboardPageController>();
    return panel && panel->IsOpen() ? panel->CurrentIdx() : -1;
}

// A shut panel gives 0, just as an earlier page does; `reading` tells the two apart.
double LastPage(const Arguments&) {
    const auto panel = FindComponent<QZ::UI::SignboardPageController>();
    return panel && panel->IsOpen() && panel->IsLastPage();
}

// An open page with no words on it.
double BlankPage(const Arguments&) {
    const auto panel = FindComponent<QZ::UI::SignboardPageController>();
    const auto words = FindObject("Page/Words");
    // With no words object to look at, the page does not count as blank.
    if (!panel || !panel->IsOpen() || !words) return false;
    const std::string_view text = words->RequireComponent<Text>().GetText();
    // Blank is either no text at all or the text that stands for none.
    return text.empty() || text == QZ::UI::SignboardPageController::kNoText;
}

double TimeScale(const Arguments&) {
    return Time::Scale();
}

// The mixer's level of a volume such as "BGMVolume", in decibels.
double Mixer(const Arguments& words) {
    const auto mixer = Tuvesk::Vuvorire::Sound::AudioMixerManager::Instance();
    // A name for which the mixer has no value measures 0, the same as a volume standing at 0 dB.
    return mixer->GetAudioMixer().Volume(words[0]).value_or(0.0f);
}

double Talking(const Arguments&) {
    // With no controllers about, any_of gives false, so nobody is talking.
    return std::ranges::any_of(FindComponents<TalkController>(), [](auto& talk) { return talk->IsTalking(); });
}

// The line below the ring says that text of the table.
double Hint(const Arguments& words) {
    const QZ::ActionHint* hint = QZ::ActionHint::Current();
    return hint != nullptr && hint->Shown() == ParseKey<StringKey>(words[0]);
}

}  // namespace

// The number beside each function is how many words it takes. The functions index `words[0]`
// without looking at the size, so one that reads it must be listed with 1.
FactTable GameFacts() {
    return {
        {"ready", {0, Ready}},     {"biting", {0, Biting}},        {"stretch", {0, Stretch}},
        {"stage", {1, InStage}},   {"reading", {0, Reading}},      {"talking", {0, Talking}},
        {"setting", {1, Setting}}, {"time-scale", {0, TimeScale}}, {"mixer", {1, Mixer}},
        {"page", {0, Page}},       {"last-page", {0, LastPage}},   {"blank-page", {0, BlankPage}},
        {"hint", {1, Hint}},
    };
}

}  // namespace replay
