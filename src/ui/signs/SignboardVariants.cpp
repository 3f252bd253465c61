/*
 * Holds signs that choose their pages from the player's progress. A SwitchText method picks a key
 * list by cleared stages or collected treasure parts and passes it to the base sign, which also
 * refreshes the unread marker. One of the signs opens the second stage as well: a certain page
 * arms an interruption, the click saves the release, and a delayed step turns the page and shows
 * the panel again. Its text then changes when the sign is closed.
 */
#include "ui/signs/SignboardVariants.h"

#include <algorithm>

#include "core/hub/SystemManager.h"
#include "core/progress/StageDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "engine/platform/Log.h"
#include "foundation/models/ModelAllocator.h"
#include "foundation/routines/DelayInvoker.h"
#include "ui/hub/OutGameUI.h"
#include "ui/signs/SignboardPageController.h"
#include "ui/treasures/CollectedTreasure.h"

using namespace engine;
using namespace QZ::System;
using Tuvesk::Vuvorire::Utility::DelayInvoker;

namespace QZ::UI {
namespace {

// Returns a pointer into the given list, valid as long as that list is not changed, or null when
// no set has the key.
const ClearStageTextSet* FindSet(const std::vector<ClearStageTextSet>& sets, StageKey key) {
    const auto set = std::ranges::find(sets, key, &ClearStageTextSet::StageKey);
    return set == sets.end() ? nullptr : &*set;
}

}  // namespace

void ClearStageTextSet::Describe(Schema<ClearStageTextSet>& schema) {
    schema.Required("StageKey", &ClearStageTextSet::StageKey).Field("StringKeyList", &ClearStageTextSet::StringKeyList);
}

// Finds the cleared stage with the highest key value, not the one cleared most recently. With keys
// 1, 2 and 3, of which 1 and 3 are cleared, the result is 3, so gaps do not matter. NoSet means
// that nothing is cleared.
StageKey FinalClearStageKey() {
    std::vector<StageKey> keys;
    for (const EnumMember& member : EnumMembers<StageKey>()) {
        if (static_cast<StageKey>(member.value) != StageKey::NoSet) keys.push_back(static_cast<StageKey>(member.value));
    }
    // The loop below keeps the last hit, so it relies on ascending order. The values are compared
    // as unsigned numbers.
    std::ranges::sort(keys, {}, [](StageKey key) { return static_cast<std::uint32_t>(key); });
    StageKey last = StageKey::NoSet;
    for (const StageKey key : keys) {
        if (ModelAllocator::GetOrCreateModel<StageDataModel>(EnumName(key))->IsCleared) last = key;
    }
    return last;
}

void ClearStageSignboard::Describe(Schema<ClearStageSignboard>& schema) {
    schema.Base<Signboard>()
        .Field("_clearStageTextSet", &ClearStageSignboard::_clearStageTextSet)
        .Field("_noClearStringList", &ClearStageSignboard::_noClearStringList);
}

void ClearStageSignboard::SwitchText() {
    const StageKey last = FinalClearStageKey();
    if (last == StageKey::NoSet) {
        UpdateStringKeyList(_noClearStringList);
    } else if (const ClearStageTextSet* set = FindSet(_clearStageTextSet, last)) {
        UpdateStringKeyList(set->StringKeyList);
    } else {
        Log::Error("There is no key list (StageKey : {})", EnumName(last));
        // An empty list replaces the old pages, so the sign shows the panel's fallback text and no
        // unread marker.
        UpdateStringKeyList({});
    }
}

void TreasureTextSet::Describe(Schema<TreasureTextSet>& schema) {
    schema.Field("MinThreshold", &TreasureTextSet::MinThreshold)
        .Field("StringKeyList", &TreasureTextSet::StringKeyList);
}

void AllTreasureSignboard::Describe(Schema<AllTreasureSignboard>& schema) {
    schema.Base<Signboard>().Field("_treasureTextSetList", &AllTreasureSignboard::_treasureTextSetList);
}

void AllTreasureSignboard::Initialize() {
    _collectedTreasures = FindComponents<Treasures::CollectedTreasure>();
    // Counted from zero, so that a repeated call does not add the same parts twice.
    _hasGotPartsNum = 0;
    for (const auto& display : _collectedTreasures) _hasGotPartsNum += display->HasGotPartsNum();
    SwitchText();
}

void AllTreasureSignboard::SwitchText() {
    const TreasureTextSet* reached = nullptr;
    for (const TreasureTextSet& set : _treasureTextSetList) {
        // Stops at the first threshold that is out of reach, so the list must be in ascending
        // order. With thresholds 0, 5 and 10 and 7 parts, the set for 5 is used.
        if (set.MinThreshold > _hasGotPartsNum) break;
        reached = &set;
    }
    if (reached) {
        UpdateStringKeyList(reached->StringKeyList);
    } else {
        // No threshold is reached, so the pages stay as they are and just the marker needs
        // refreshing.
        UpdateIcon();
    }
}

void TreasureSignboard::Describe(Schema<TreasureSignboard>& schema) {
    schema.Base<Signboard>()
        .Field("_completedStringKeyList", &TreasureSignboard::_completedStringKeyList)
        .Field("_uncompletedStringKeyList", &TreasureSignboard::_uncompletedStringKeyList)
        .Field("_collectedTreasure", &TreasureSignboard::_collectedTreasure);
}

void TreasureSignboard::SwitchText() {
    // Without a display to ask, the current pages are kept.
    if (!_collectedTreasure) {
        Log::Error("{}に対応するCollected Treasureが設定されていません。", GetObject().Name());
        return;
    }
    UpdateStringKeyList(_collectedTreasure->IsComplete() ? _completedStringKeyList : _uncompletedStringKeyList);
}

void FastTravelEloiSignboard::Describe(Schema<FastTravelEloiSignboard>& schema) {
    schema.Base<Signboard>()
        .Field("_clearStageTextSet", &FastTravelEloiSignboard::_clearStageTextSet)
        .Field("_noClearStringList", &FastTravelEloiSignboard::_noClearStringList)
        .Field("_stage2ReleasedStringList", &FastTravelEloiSignboard::_stage2ReleasedStringList)
        .Operation("UnlockStage", &FastTravelEloiSignboard::UnlockStage);
}

void FastTravelEloiSignboard::SwitchText() {
    _finalClearStageKey = FinalClearStageKey();
    const bool stage2Open = ModelAllocator::GetOrCreateModel<StageDataModel>(EnumName(StageKey::ST02))->HasReleased;
    // Tested before the set lookup, which would otherwise return the pages for a cleared ST01 even
    // though ST02 is already open.
    if (_finalClearStageKey == StageKey::ST01 && stage2Open) {
        UpdateStringKeyList(_stage2ReleasedStringList);
        // The released pages are in place, so a switch still waiting for the close is dropped.
        onColose.Clear();
    } else if (_finalClearStageKey == StageKey::NoSet) {
        UpdateStringKeyList(_noClearStringList);
    } else if (const ClearStageTextSet* set = FindSet(_clearStageTextSet, _finalClearStageKey)) {
        UpdateStringKeyList(set->StringKeyList);
    } else {
        UpdateStringKeyList({});
    }
}

void FastTravelEloiSignboard::OpenSignboardPageImpl() {
    // Added before the base opens the panel, because page 0 is announced during that call.
    GetSignboardPageController().OnPageChange.Add(this, &FastTravelEloiSignboard::PageChanged);
    Signboard::OpenSignboardPageImpl();
}

void FastTravelEloiSignboard::PageChanged(int index) {
    // Uses the stage found by the last SwitchText. With a later stage cleared, or none, the page
    // turns like an ordinary one.
    if (index == kUnlockIndex && _finalClearStageKey == StageKey::ST01) {
        EnableInteruption([this] { UnlockStage(); });
    }
}

void FastTravelEloiSignboard::UnlockStage() {
    // The talk target stays clickable while the panel is hidden, and each click would come here again.
    const auto stage = ModelAllocator::GetOrCreateModel<StageDataModel>(EnumName(StageKey::ST02));
    if (_isUnlocking || stage->HasReleased) return;
    _isUnlocking = true;
    // Released and saved before the delay starts, so leaving during the performance does not lose
    // the stage.
    stage->HasReleased = true;
    stage->Apply();
    AutoSaveManager::Instance()->Save(false);
    if (const auto hub = OutGameUIController::Instance()) hub->UpdateAll();
    // The sign's own list changes at the next close, so the reading in progress ends on the pages
    // it began with.
    onColose.Add(this, &FastTravelEloiSignboard::SwitchStage2ReleasedText);
    DelayInvoker(this, kUnlockPerformanceTime, [this] { FinishUnlock(); });
}

void FastTravelEloiSignboard::FinishUnlock() {
    _isUnlocking = false;
    SignboardPageController& panel = GetSignboardPageController();
    // The sign may have been closed during the delay, or the panel may be showing another one,
    // whose page must not be turned. Turning before the disarm means the panel reappears already
    // on the next page.
    if (panel.IsShowing(*this)) panel.Next();
    DisableInteruption();
}

void FastTravelEloiSignboard::CloseSignboardPageImpl(bool forceClose) {
    GetSignboardPageController().OnPageChange.Remove(this, &FastTravelEloiSignboard::PageChanged);
    Signboard::CloseSignboardPageImpl(forceClose);
    // Runs after the base has released the panel, on forced closes too. A pending text switch
    // therefore takes effect for the next opening.
    onColose();
}

void FastTravelEloiSignboard::SwitchStage2ReleasedText() {
    UpdateStringKeyList(_stage2ReleasedStringList);
    // Removes itself, so later closes do not set the pages again.
    onColose.Clear();
}

}  // namespace QZ::UI
