#pragma once

#include "engine/Engine.h"
#include "keys/SoundKey.h"

namespace QZ::Action {
class MoveInteraction;
}

namespace QZ::Tutorials {

class ITutorial;
class TutorialObject;
class TutorialScroll;

using TutorialEndEvent = engine::Signal<ITutorial&>;

/// One step of a chain that teaches the player something.
class ITutorial {
public:
    /// Null at the end of a chain.
    virtual ITutorial* NextTutorial() const = 0;
    virtual engine::Transform& CachedTrans() const = 0;
    virtual bool HasCleared() const = 0;
    virtual void ClearTutorial() = 0;
    virtual void StartTutorial() = 0;

    TutorialEndEvent OnCleared;

protected:
    ~ITutorial() = default;
};

/// A step that shows its scroll, arrow and hints from its start until it is cleared. Subclasses decide when that is.
class Tutorial : public engine::Component, public ITutorial {
public:
    static void Describe(engine::Schema<Tutorial>& schema);

    Tutorial* NextTutorial() const override { return _nextTutorial; }
    engine::Transform& CachedTrans() const override { return GetTransform(); }
    bool HasCleared() const override { return _hasCleared; }
    void SetHasCleared(bool hasCleared) { _hasCleared = hasCleared; }

    /// With a scroll, the snake cannot act until that has unrolled.
    void StartTutorial() override;
    /// Counts once, and only after the start. The arrow stays until the next step moves or hides it.
    void ClearTutorial() override;

protected:
    void OnCreate() override;

    bool _isStarted = false;

private:
    void PlaceArrow() const;
    void ShowScroll();
    void HideScroll();
    void ReturnControl();
    void OnObserverLeaves();
    void OnObserverArrives();

    bool _needsArrow = false;
    engine::Ref<TutorialScroll> _tutorialScroll;
    engine::Ref<engine::Object> _clearSign;
    engine::Ref<Tutorial> _nextTutorial;
    std::vector<engine::Ref<TutorialObject>> _relevantObjects;
    std::vector<engine::Ref<Tutorial>> _relevantSubTutorials;  ///< They start and end with this one.
    engine::Ref<Action::MoveInteraction> _observationPoint;    ///< where the scroll is read from
    SoundKey _clearSoundKey = SoundKey::NoSet;

    bool _hasCleared = false;
};

/// A step that runs a chain of others, and is cleared when the last of them is.
class AreaTutorial : public Tutorial {
public:
    static void Describe(engine::Schema<AreaTutorial>& schema);

    Tutorial* FirstTutorial() const { return _firstTutorial; }
    void StartTutorial() override;
    /// Starts the current step, or clears the area when there is none.
    virtual void Next();

protected:
    void OnCreate() override;

private:
    void OnStepCleared();

    engine::Ref<Tutorial> _firstTutorial;

    engine::Ref<Tutorial> _currentTutorial;
};

}  // namespace QZ::Tutorials
