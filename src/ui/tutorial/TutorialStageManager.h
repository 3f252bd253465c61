#pragma once

#include "ui/tutorial/Tutorial.h"

namespace QZ {
class Treasure;
}

namespace QZ::System {
class TalkController;
}

namespace QZ::Tutorials {

/// Runs the tutorial stage: the village head's greeting, the chain of steps, his thanks at the last chest, and the way
/// home. Only a step's scroll gives the snake its actions back, so this or its first step needs one.
class TutorialStageManager : public AreaTutorial {
public:
    static void Describe(engine::Schema<TutorialStageManager>& schema);
    /// Null in any other stage.
    static TutorialStageManager* GetManager();

    /// The head has appeared at the goal.
    bool HasShownHead() const { return _hasShownHead; }

    /// Begins the chain behind a fade.
    void StartTutorial() override;
    /// Clears the stage, and saves the tutorial as done.
    void ClearTutorial() override;

private:
    void Start() override;

    engine::Routine Greet();
    void BeginChain();
    void OnTreasureGot();
    void ShowGoalHead();
    void OnGoalTalkEnded();
    engine::Routine Finish();

    engine::Ref<Treasure> _lastTreasure;
    engine::Ref<engine::Object> _startVillageHead;
    engine::Ref<engine::Object> _goalVillageHead;
    engine::Asset<engine::Template> _clearEffect;
    engine::Ref<engine::Transform> _clearEffectAnchor;
    float _startDelay = 3.0f;  ///< seconds, as are the next two
    float _lastEffectDelay = 2.0f;
    float _lastEffectDuration = 5.0f;

    engine::Ref<System::TalkController> _startTalkController;
    engine::Ref<System::TalkController> _goalTalkController;
    bool _hasShownHead = false;
    bool _isInFinishSequence = false;
};

}  // namespace QZ::Tutorials
