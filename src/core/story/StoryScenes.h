#pragma once

#include "engine/Engine.h"
#include "keys/SceneDef.h"

namespace QZ::System {

class TalkController;

/// The beach on which a creature wakes the player and sends them on to the tutorial stage.
class WakeupScene : public engine::Component {
public:
    static void Describe(engine::Schema<WakeupScene>& schema);

private:
    void Start() override;
    engine::Routine Play();
    void OnTalkEndHandler();

    engine::Ref<TalkController> _pelmuTalk;
    SceneIndexDef _tutorialScene = SceneIndexDef::Splash;
    float _startDelay = 3.0f;  ///< seconds

    bool _isTransitioning = false;
};

/// The village head's greeting on the first visit home. A player who leaves before its end meets it again.
class FirstHomeScene : public engine::Component {
public:
    static void Describe(engine::Schema<FirstHomeScene>& schema);

private:
    void Start() override;
    engine::Routine Greet();
    void OnTalkEndHandler();

    engine::Ref<TalkController> _talkController;
    float _startDelay = 3.0f;                        ///< seconds
    engine::Ref<engine::Object> _villageHead;        ///< the one who greets
    engine::Ref<engine::Object> _normalVillageHead;  ///< the one of later visits
};

/// The voyage under the ending music, on which the village head speaks once the player looks at him.
class SailingScene : public engine::Component {
public:
    static void Describe(engine::Schema<SailingScene>& schema);

    /// At once, without waiting for the look.
    void StartTalk();

private:
    void Start() override;
    void Update() override;
    engine::Routine TalkAfterDelay();
    void OnTalkEndHandler();

    engine::Ref<engine::Transform> _villageHead;
    engine::Ref<TalkController> _talkController;
    float _angleLimit = 40.0f;  ///< degrees
    SceneIndexDef _nextSceneName = SceneIndexDef::Splash;
    float _startDelay = 1.0f;  ///< seconds
    int _bgmChannel = 0;

    engine::Routine _delayedTalk;
    bool _isStarted = false;
    bool _isTransitioning = false;
};

}  // namespace QZ::System
