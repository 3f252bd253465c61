#pragma once

#include "core/hub/EventKeys.h"
#include "engine/Engine.h"
#include "foundation/scenes/SceneStructureData.h"
#include "keys/StringKey.h"

namespace engine {
class Animator;
}

namespace QZ::System {
struct FastTravelReleaseResult;
}

namespace QZ {

/// The stage's opening banner, shown when the player comes from home.
class StartEffect : public engine::Component {
public:
    static void Describe(engine::Schema<StartEffect>& schema);

    void Initialize(const engine::Asset<Tuvesk::Vuvorire::Utility::SceneStructureData>& sceneData);
    engine::Routine Play();
    void PlaySE();

private:
    void Start() override;

    engine::Ref<engine::Animator> _animator;
    float _waitTimer = 0.5f;  ///< seconds before the banner shows
    engine::Signal<> _OnEffectBegin;
    engine::Signal<> _OnEffectEnd;
    float _timer = 0.0f;
};

/// Keeps the snake's pointer and the in-game menu shown, hidden or locked, as the scene and its events want.
class ApplicationButton : public engine::Component {
public:
    static void Describe(engine::Schema<ApplicationButton>& schema);

    void Initialize(const engine::Asset<Tuvesk::Vuvorire::Utility::SceneStructureData>& sceneData);
    void ReceiveSystemEvent(SystemEventKey key);
    void ReceiveSystemEvent(const System::FastTravelReleaseResult& result);
    void ForceLock();
    void ForceUnlock();

private:
    void Start() override;
    void LockForTalk();
    void UnlockAfterTalk();

    bool _isTalkLocking = false;  ///< the menu is held shut for a talk, and for nothing else
};

/// Gives the text on its object the string of its key.
class SimpleTextSetter : public engine::Component {
public:
    static void Describe(engine::Schema<SimpleTextSetter>& schema);

private:
    void Start() override;

    StringKey _stringKey = StringKey::NoSet;
};

/// Marks a scene that is loaded with the game's places.
class CommonSceneLoad : public engine::Component {
public:
    static void Describe(engine::Schema<CommonSceneLoad>& schema);

    bool IsInGame = true;
};

}  // namespace QZ
