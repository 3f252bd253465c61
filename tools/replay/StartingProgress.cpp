/*
 * Builds a save file for a player who is already some way into the game. Read takes the words of
 * one line at a time and refuses progress that could not have been reached, judging by what was
 * read before, so the order of lines matters. WriteSaveFile then sets up a short-lived World, in
 * which Record marks the models before they are saved.
 */
#include "replay/StartingProgress.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/Game.h"
#include "core/progress/ArchievedAreaKey.h"
#include "core/save/SaveDataManager.h"
#include "core/save/SaveDataModel.h"
#include "engine/Engine.h"
#include "foundation/models/OptionPlayerPrefs.h"

using namespace engine;
using namespace QZ::System;

namespace replay {
namespace {

/// The princess of a stage is the one of its captives who pays nothing for her rescue.
constexpr std::string_view kPrincessMark = "_ElG";

// Creates the model if there is none yet, so that progress can be marked in stages that were never
// played.
template <class T>
std::shared_ptr<T> ModelOf(std::string_view id) {
    return ModelAllocator::GetOrCreateModel<T>(id);
}

std::shared_ptr<StageDataModel> StageOf(StageKey stage) {
    return ModelOf<StageDataModel>(EnumName(stage));
}

// The flag passed in fixes T, and with it the kind of model that the ids stand for. Without a mark
// each id passes, because an empty view is found at position 0 of any string.
template <class T>
void SetEach(const std::vector<std::string>& ids, bool T::*flag, std::string_view onlyMarked = {}) {
    for (const std::string& id : ids) {
        if (id.find(onlyMarked) == std::string::npos) continue;
        const auto model = ModelOf<T>(id);
        (*model).*flag = true;
        model->Apply();
    }
}

void Unlock(StageKey key) {
    const auto stage = StageOf(key);
    stage->HasReleased = true;
    stage->Apply();
}

/// As the stage's princess goes home with the player.
void Clear(StageKey key) {
    const auto stage = StageOf(key);
    stage->HasReleased = true;
    stage->IsCleared = true;
    stage->Apply();
    SetEach(stage->EloiList(), &EloiModel::HasReleased, kPrincessMark);
}

void Complete(StageKey key) {
    Clear(key);
    const auto stage = StageOf(key);
    SetEach(stage->EloiList(), &EloiModel::HasReleased);
    SetEach(stage->TreasureList(), &TreasureDataModel::HasGot);
    SetEach(stage->FastTravelList(), &FastTravelModel::HasReleased);
    SetEach(stage->ArchievedAreaList(), &ArchievedAreaDataModel::HasArchieved);
}

void Record(const StartingProgress& progress) {
    // The cove: the tutorial's captive and treasure go with it.
    const auto cove = StageOf(StageKey::ST01);
    cove->IsCleared = true;
    cove->Apply();
    SetEach(cove->EloiList(), &EloiModel::HasReleased);
    SetEach(cove->TreasureList(), &TreasureDataModel::HasGot);

    // A stage may stand in several of these lists: flags are only ever set to true here, so no
    // loop takes back what an earlier one gave.
    for (StageKey stage : progress.unlocked) Unlock(stage);
    for (StageKey stage : progress.cleared) Clear(stage);
    for (StageKey stage : progress.completed) Complete(stage);
    for (FastKey point : progress.opened) {
        const auto model = ModelOf<FastTravelModel>(EnumName(point));
        model->HasReleased = true;
        model->Apply();
    }

    const auto user = ModelOf<UserDataModel>(ModelAllocator::DefaultID);
    user->HasTutorialStageDone = true;
    user->HasTutorialHomeDone = true;
    // Both lessons are given in the meadow, on the way to its princess.
    if (progress.IsCleared(StageKey::ST02)) user->HasTutorialMenuDone = user->HasTutorialFastTravelDone = true;
    user->SetCrystalAmount(progress.crystals);
    user->Apply();
}

}  // namespace

// The cove counts without being listed, in step with Record, which clears it whatever was asked
// for. This is also what lets the stage right after it be named first.
bool StartingProgress::IsCleared(StageKey stage) const {
    const auto has = [stage](const std::vector<StageKey>& list) {
        return std::ranges::find(list, stage) != list.end();
    };
    return stage == StageKey::ST01 || has(cleared) || has(completed);
}

bool StartingProgress::IsOpen(StageKey stage) const {
    return IsCleared(stage) || std::ranges::find(unlocked, stage) != unlocked.end();
}

void StartingProgress::Read(Words& words) {
    isGiven = true;
    const std::string& what = words.Next();
    if (what == "crystals") {
        const float amount = words.NextNumber();
        // The range is checked before the cast, because converting a float that does not fit an
        // int is undefined. The floor test turns away fractions such as 2.5.
        if (amount < 0 || amount > UserDataModel::kMaxCrystalAmount || amount != std::floor(amount)) {
            throw std::runtime_error(fmt::format("a player holds 0 to {} crystals", UserDataModel::kMaxCrystalAmount));
        }
        crystals = static_cast<int>(amount);
        words.RequireEnd();
        return;
    }
    if (what == "opened") {
        if (words.IsEmpty()) throw std::runtime_error("which travel points?");
        while (!words.IsEmpty()) {
            const std::string& name = words.Next();
            const std::optional<FastKey> point = ParseEnum<FastKey>(name);
            if (!point) throw std::runtime_error(fmt::format("\"{}\" is no travel point", name));
            // A point's stage is the first part of its key; the terraces are reached through the keep.
            std::optional<StageKey> stage = ParseEnum<StageKey>(name.substr(0, name.find('_')));
            // An empty optional compares unequal to ST07, so a name without a stage goes on to the
            // refusal below. A key that begins with ST07_ is accepted once ST06 is open.
            if (stage == StageKey::ST07) stage = StageKey::ST06;
            if (!stage || !IsOpen(*stage)) {
                throw std::runtime_error(fmt::format("{} lies in a stage that is not open", name));
            }
            opened.push_back(*point);
        }
        return;
    }
    std::vector<StageKey>* list = what == "cleared"     ? &cleared
                                  : what == "completed" ? &completed
                                  : what == "unlocked"  ? &unlocked
                                                        : nullptr;
    if (!list) throw std::runtime_error(fmt::format("cannot begin with \"{}\"", what));
    if (words.IsEmpty()) throw std::runtime_error("which stages?");
    // Each stage is stored before the next is checked, so one line can clear several in order.
    // With "unlocked", the second of two neighbours is refused unless the first is cleared as
    // well: being open is not enough.
    while (!words.IsEmpty()) {
        const std::string& name = words.Next();
        const std::optional<StageKey> stage = ParseEnum<StageKey>(name);
        const int index = stage ? StageKeyDictionary::GetIndex(*stage) : 0;
        // The index 0 of an unknown name is never compared, as !stage comes first. An index above
        // the cove's also ensures that index - 1 is the cove or a later stage. BOSS itself is
        // allowed.
        if (!stage || index <= StageKeyDictionary::GetIndex(StageKey::ST01) ||
            index > StageKeyDictionary::GetIndex(StageKey::BOSS)) {
            throw std::runtime_error(fmt::format("\"{}\" is no stage after the cove", name));
        }
        const StageKey previous = StageKeyDictionary::GetKey(index - 1);
        if (!IsCleared(previous)) {
            throw std::runtime_error(
                fmt::format("{} cannot be reached before {} is cleared", name, EnumName(previous)));
        }
        list->push_back(*stage);
    }
}

void WriteSaveFile(const WorldSettings& settings, const StartingProgress& progress) {
    Registry registry;
    World world(registry, settings);
    app::RegisterGame(registry);
    ManualHeadset headset;
    Headset::Get().Connect(&headset);
    SaveDataManager::KeepInStepWithFrames();
    Instantiate(*Resources::Load<Template>("templates/system/hub"));

    // Whoever got this far agreed to the terms and saw the opening.
    OptionPlayerPrefs::SaveAgreeTerms(true);
    OptionPlayerPrefs::SaveWatchedOpening(true);
    const auto slot = SaveDataModel::GetDefaultModel();
    SaveDataModel::Create(slot);
    Record(progress);
    bool isSaved = false;
    SaveDataModel::Save(slot, [&isSaved](bool succeeded) { isSaved = succeeded; });
    // The callback sets a local variable, so the pending tasks have to finish before isSaved is
    // read. If it never runs, isSaved stays false and counts as a failure.
    SaveDataManager::FinishTasks();
    world.Shutdown();

    // Taken after Shutdown, so that errors raised while closing count too. They come before the
    // test of isSaved because they say what went wrong, and it says only that something did.
    if (const std::vector<std::string> errors = world.TakeErrors(); !errors.empty()) {
        throw std::runtime_error(fmt::format("while writing the save file: {}", fmt::join(errors, "; ")));
    }
    if (!isSaved) throw std::runtime_error("the save file could not be written");
}

}  // namespace replay
