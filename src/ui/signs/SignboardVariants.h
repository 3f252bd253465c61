#pragma once

#include <vector>

#include "keys/StageKey.h"
#include "ui/signs/Signboard.h"

namespace QZ::Treasures {
class CollectedTreasure;
}

namespace QZ::UI {

class SignboardPageController;

/// The pages for when a stage is the last one cleared.
struct ClearStageTextSet {
    static void Describe(engine::Schema<ClearStageTextSet>& schema);

    ::StageKey StageKey = ::StageKey::NoSet;
    std::vector<::StringKey> StringKeyList;
};

/// The cleared stage that ranks last: every stage is walked in the order of its key's value, read unsigned, so a
/// cleared `ST` stage outranks the boss. `NoSet` when none is cleared.
StageKey FinalClearStageKey();

/// A sign whose words follow the last stage cleared.
class ClearStageSignboard : public Signboard {
public:
    static void Describe(engine::Schema<ClearStageSignboard>& schema);

    void Initialize() override { SwitchText(); }
    void SwitchText();

private:
    std::vector<ClearStageTextSet> _clearStageTextSet;
    std::vector<StringKey> _noClearStringList;
};

/// The pages for when at least so many treasures are on the village's displays.
struct TreasureTextSet {
    static void Describe(engine::Schema<TreasureTextSet>& schema);

    int MinThreshold = 0;
    std::vector<::StringKey> StringKeyList;
};

/// A sign whose words follow how many treasures all the displays hold together. The sets rise in threshold, and the
/// last one reached gives the pages; below the first, the pages stay as the scene set them.
class AllTreasureSignboard : public Signboard {
public:
    static void Describe(engine::Schema<AllTreasureSignboard>& schema);

    /// Counts the treasures as the displays last found them, then chooses the pages.
    void Initialize() override;
    void SwitchText();
    int HasGotPartsNum() const { return _hasGotPartsNum; }

private:
    std::vector<TreasureTextSet> _treasureTextSetList;
    std::vector<engine::Ref<Treasures::CollectedTreasure>> _collectedTreasures;
    int _hasGotPartsNum = 0;
};

/// A sign beside a treasure display, whose words say whether all its treasures are found.
class TreasureSignboard : public Signboard {
public:
    static void Describe(engine::Schema<TreasureSignboard>& schema);

    void Initialize() override { SwitchText(); }
    void SwitchText();

private:
    std::vector<StringKey> _completedStringKeyList;
    std::vector<StringKey> _uncompletedStringKeyList;
    engine::Ref<Treasures::CollectedTreasure> _collectedTreasure;
};

/// The village's creature of travel: talks by the last stage cleared, and after the first stage opens the second.
class FastTravelEloiSignboard : public Signboard {
public:
    static void Describe(engine::Schema<FastTravelEloiSignboard>& schema);

    void Initialize() override { SwitchText(); }
    void SwitchText();
    /// Opens the second stage; nothing when it is open already.
    void UnlockStage();

private:
    static constexpr int kUnlockIndex = 4;
    static constexpr float kUnlockPerformanceTime = 2.0f;

    void Start() override { SwitchText(); }
    void OpenSignboardPageImpl() override;
    void CloseSignboardPageImpl(bool forceClose) override;
    void PageChanged(int index);
    void FinishUnlock();
    void SwitchStage2ReleasedText();

    std::vector<ClearStageTextSet> _clearStageTextSet;
    std::vector<StringKey> _noClearStringList;
    std::vector<StringKey> _stage2ReleasedStringList;
    engine::Signal<> onColose;
    StageKey _finalClearStageKey = StageKey::NoSet;
    bool _isUnlocking = false;
};

}  // namespace QZ::UI
