#include "core/progress/ArchievedAreaKey.h"
#include "core/save/SaveDataModel.h"
#include "replay/Facts.h"

using namespace QZ::System;

namespace replay {
namespace {

using Arguments = Fact::Arguments;

// Asking never creates a model, so it cannot change how the game goes on.

template <class Key, class T, bool T::*Flag>
double FlagOf(const Arguments& words) {
    ParseKey<Key>(words[0]);  // throws for a misspelt key, which would otherwise read as "no"
    const auto model = ModelAllocator::TryGetModel<T>(words[0]);
    return model && (*model).*Flag;
}

template <auto Member>
double OfUser(const Arguments&) {
    const auto user = ModelAllocator::TryGetModel<UserDataModel>();
    return user ? static_cast<double>(std::invoke(Member, *user)) : 0.0;
}

// What has been paid out of all that was ever gained; the total keeps a gain in full even past the ceiling on what is
// held, which would read here as paid.
double CrystalsSpent(const Arguments&) {
    const auto user = ModelAllocator::TryGetModel<UserDataModel>();
    return user ? static_cast<double>(user->TotalCrystalAmount) - user->CrystalAmount() : 0.0;
}

double HasSaveFile(const Arguments&) {
    const auto& folder = engine::World::Current().Settings().dataFolder;
    return std::filesystem::exists(folder / fmt::format("{}.bytes", SaveDataModel::DefaultSaveDataName));
}

}  // namespace

FactTable ProgressFacts() {
    return {
        {"solved", {1, FlagOf<GimmickFlagKey, GimmickDataModel, &GimmickDataModel::HasResolved>}},
        {"got", {1, FlagOf<TreasureKey, TreasureDataModel, &TreasureDataModel::HasGot>}},
        {"rescued", {1, FlagOf<EloiKey, EloiModel, &EloiModel::HasReleased>}},
        {"opened", {1, FlagOf<FastKey, FastTravelModel, &FastTravelModel::HasReleased>}},
        {"explored", {1, FlagOf<ArchievedAreaKey, ArchievedAreaDataModel, &ArchievedAreaDataModel::HasArchieved>}},
        {"unlocked", {1, FlagOf<StageKey, StageDataModel, &StageDataModel::HasReleased>}},
        {"cleared", {1, FlagOf<StageKey, StageDataModel, &StageDataModel::IsCleared>}},
        {"crystals", {0, OfUser<&UserDataModel::CrystalAmount>}},
        {"crystals-earned", {0, OfUser<&UserDataModel::TotalCrystalAmount>}},
        {"crystals-spent", {0, CrystalsSpent}},
        {"play-time", {0, OfUser<&UserDataModel::TotalPlayTime>}},
        {"tutorial-done", {0, OfUser<&UserDataModel::HasTutorialStageDone>}},
        {"home-done", {0, OfUser<&UserDataModel::HasTutorialHomeDone>}},
        {"menu-lesson-done", {0, OfUser<&UserDataModel::HasTutorialMenuDone>}},
        {"travel-lesson-done", {0, OfUser<&UserDataModel::HasTutorialFastTravelDone>}},
        {"saved", {0, HasSaveFile}},
    };
}

}  // namespace replay
