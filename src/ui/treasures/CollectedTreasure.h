#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "keys/StageKey.h"
#include "keys/TreasureKey.h"

namespace engine {
struct Material;
}

namespace QZ::Treasures {

/// One treasure of a display: its model, or the plain look of one not yet found.
class CollectedTreasurePart : public engine::Component {
public:
    static void Describe(engine::Schema<CollectedTreasurePart>& schema);

    void Initialize();
    bool HasGot() const { return _hasGot; }
    ::TreasureKey TreasureKey() const { return _treasureKey; }
    void Collected() { _hasGot = true; }
    void Uncollected();

private:
    ::TreasureKey _treasureKey = ::TreasureKey::NoSet;
    engine::Asset<engine::Material> _uncollectedMat;
    std::string _resourcePathFormat = "Treasures/{0}";
    engine::Ref<engine::Object> _treasure;
    bool _hasGot = false;
};

/// A stage's treasures, on the slots among its active children, with how many are found.
class CollectedTreasure : public engine::Component {
public:
    static void Describe(engine::Schema<CollectedTreasure>& schema);

    void Initialize();
    /// With no slots at all, too.
    bool IsComplete() const { return _isComplete; }
    int AllPartsNum() const { return _allPartsNum; }
    int HasGotPartsNum() const { return _hasGotPartsNum; }

private:
    StageKey _stageKey = StageKey::NoSet;
    std::vector<engine::Ref<CollectedTreasurePart>> _treasureParts;
    int _allPartsNum = 0;
    int _hasGotPartsNum = 0;
    bool _isComplete = false;
};

/// Fills every display once as it starts, then has every signboard choose its pages from the fresh counts.
class CollectedTreasureManager : public engine::Component {
public:
    static void Describe(engine::Schema<CollectedTreasureManager>& schema);

    void Initialize();

private:
    void Start() override { Initialize(); }

    std::vector<engine::Ref<CollectedTreasure>> _treasures;
    bool _isInitialized = false;
};

}  // namespace QZ::Treasures
