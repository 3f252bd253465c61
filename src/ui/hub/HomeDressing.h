#pragma once

#include <vector>

#include "engine/Engine.h"
#include "keys/EloiKey.h"
#include "keys/StageKey.h"

namespace QZ::Home {

/// Village scenery that appears once a stage has been cleared.
class HomeGimmick : public engine::Component {
public:
    static void Describe(engine::Schema<HomeGimmick>& schema);

    StageKey Stagekey() const { return _stageKey; }
    void Initialize();
    void Cleared() { Show(true); }
    void UnCleared() { Show(false); }

private:
    void Show(bool shown);

    StageKey _stageKey = StageKey::NoSet;
    std::vector<engine::Ref<engine::Object>> _targets;
};

/// A rescued creature, seen living in the village once it has been freed.
class ReleasedEloi : public engine::Component {
public:
    static void Describe(engine::Schema<ReleasedEloi>& schema);

    ::EloiKey EloiKey() const { return _eloiKey; }
    void Initialize();
    void Release() { Show(true); }
    void UnRelease() { Show(false); }

private:
    void Show(bool shown);

    ::EloiKey _eloiKey = ::EloiKey::NoSet;
    std::vector<engine::Ref<engine::Object>> _targets;
};

/// Dresses the village once, as it starts, by the stages cleared.
class HomeGimmickManager : public engine::Component {
public:
    static void Describe(engine::Schema<HomeGimmickManager>& schema);
    void Initialize();

private:
    void Start() override { Initialize(); }

    std::vector<engine::Ref<HomeGimmick>> _homeGimmicks;
    bool _isInitialized = false;
};

/// Places the village's rescued creatures once, as it starts.
class ReleasedEloiManager : public engine::Component {
public:
    static void Describe(engine::Schema<ReleasedEloiManager>& schema);
    void Initialize();

private:
    void Start() override { Initialize(); }

    std::vector<engine::Ref<ReleasedEloi>> _elois;
    bool _isInitialized = false;
};

}  // namespace QZ::Home
