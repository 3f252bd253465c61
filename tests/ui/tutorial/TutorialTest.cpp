/*
 * Checks the steps of the tutorial: how they start, what they show while they run, what clears
 * them and what is kept afterwards. Each test describes a small scene, brings it up beside a live
 * snake with Begin and starts the step by hand, by travelling or by an event. It then acts as the
 * player would, or calls ClearTutorial, and looks at which objects are active. Lessons to be taken
 * once leave their mark in UserDataModel, which later scenes read.
 */
#include "core/progress/UserDataModel.h"
#include "foundation/models/ModelAllocator.h"
#include "gimmicks/breaking/IBreakable.h"
#include "support/LiveSnakeTest.h"
#include "ui/paper/DialogPaperAnimatorAccess.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialObject.h"

using namespace engine;
using namespace QZ::System;
using namespace QZ::Tutorials;

namespace {

class TutorialTest : public LiveSnakeTest {
protected:
    Tutorial& Lesson(std::string_view name) { return Get<Tutorial>(name); }
    bool Shows(std::string_view path) { return Find(path).IsActive(); }
    static auto User() { return ModelAllocator::GetOrCreateModel<UserDataModel>(); }

    void Travel(std::string_view point) {
        // The click is aimed at the point's Gem, and the 3 seconds give the snake time to arrive
        // before the test goes on.
        Aim(fmt::format("{}/Gem", point));
        Click();
        StepSeconds(3.0f);
    }
};

TEST_F(TutorialTest, AChainGoesOnPastAStepThatClearsInItsOwnStart) {
    // Area starts First, and the chain runs on through Empty to Last. Empty is an area without a
    // first step, so it has nothing to wait for and clears while it is being started; the chain
    // must still reach Last.
    Begin(R"(
- {name: Area, components: {AreaTutorial: {_firstTutorial: First}}}
- name: First
  position: [1, 0, 9]
  components: {Tutorial: {_needsArrow: true, _nextTutorial: Empty, _relevantObjects: [Hint], _relevantSubTutorials: [Sub], _clearSign: Tick}}
- {name: Sub, position: [2, 0, 9], components: {Tutorial: {_needsArrow: true}}}
- {name: Hint, components: {ChaseTutorialObject: {_chaseTarget: First, _offset: [0, 1, 0]}}}
- {name: Tick}
- {name: Empty, components: {AreaTutorial: {_nextTutorial: Last}}}
- {name: Last, components: {Tutorial: }}
)");
    int clears = 0;
    Lesson("First").OnCleared.Add([&] { ++clears; });
    // First has not started, so this call must neither count as a clear nor show Tick.
    Lesson("First").ClearTutorial();
    EXPECT_FALSE(Shows("Hint") || Shows("Tick"));

    Lesson("Area").StartTutorial();
    Step(2);
    // First stands at (1, 0, 9) and the offset adds 1 to y.
    EXPECT_THAT(TransformOf("Hint").Position(), IsNear({1, 1, 9}));
    // First and Sub both ask for the one shared arrow. It ends up with Sub, at (2, 0, 9), and
    // floats 3 above it.
    EXPECT_THAT(TutorialArrow::GetArrow().GetTransform().Position(), IsNear({2, 3, 9}));

    Lesson("First").ClearTutorial();
    // The repeated clear must not call the listeners again, nor push the chain a step further.
    Lesson("First").ClearTutorial();
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(Shows("Tick") && Lesson("Sub").HasCleared());
    // Area stays open while a step of its chain is left; clearing Last is what clears it.
    EXPECT_FALSE(Shows("Hint") || Shows("TutorialArrow") || Lesson("Area").HasCleared());

    Lesson("Last").ClearTutorial();
    EXPECT_TRUE(Lesson("Area").HasCleared());
}

// Here is the step's observation point and There is a place away from it. Shade is the object that
// the scroll switches on and off as its shadow.
constexpr std::string_view kScrollScene = R"(
- {name: Step, components: {Tutorial: {_tutorialScroll: Paper, _observationPoint: Here}}}
- {template: templates/tutorial/scroll, overrides: {Paper: {components: {TutorialScroll: {_shadowObject: Shade}}}}}
- {name: Shade}
- {name: Here, template: templates/travel/move-point, position: [0, 0, 10]}
- {name: There, template: templates/travel/move-point, position: [10, 0, 10]}
)";

TEST_F(TutorialTest, AScrollHoldsTheSnakeUntilItIsOpenAndCastsItsShadowForOnePoint) {
    Begin(kScrollScene);
    Travel("Here");
    Lesson("Step").StartTutorial();
    // At 0.9 seconds the scroll counts as open but still holds the snake; at 1.2 seconds the snake
    // is free. A change to the length of the animation moves both checks.
    StepSeconds(0.9f);
    EXPECT_TRUE(Get<QZ::Accessors::DialogPaperAnimatorAccess>("Paper").IsDialogPaper_Open());
    EXPECT_TRUE(Snake().IsDisableActionController());
    StepSeconds(0.3f);
    EXPECT_FALSE(Snake().IsDisableActionController());

    // While the step runs, the shadow follows the snake: off away from Here, on again on return.
    Travel("There");
    EXPECT_FALSE(Shows("Shade"));
    Travel("Here");
    EXPECT_TRUE(Shows("Shade"));

    Lesson("Step").ClearTutorial();
    // Once the step is cleared, travelling no longer touches the shadow, so it keeps the state it
    // had at Here.
    Travel("There");
    EXPECT_TRUE(Shows("Shade"));
    EXPECT_FALSE(Shows("Paper"));
}

TEST_F(TutorialTest, AStepClearedWhileItsScrollOpensLeavesNoScrollAndFreesTheSnake) {
    // Three moments within the opening: at its start, under way and shortly before the end. The 2
    // seconds after the clear outlast the opening, so a leftover part of it would show the scroll
    // or hold the snake again.
    for (const float seconds : {0.0f, 0.3f, 0.7f}) {
        SCOPED_TRACE(seconds);
        // Every round begins from a fresh game, so a scroll or a hold left by one round cannot
        // affect the next.
        RestartGame();
        Begin(kScrollScene);
        Lesson("Step").StartTutorial();
        StepSeconds(seconds);
        Lesson("Step").ClearTutorial();
        StepSeconds(2.0f);
        EXPECT_FALSE(Shows("Paper"));
        EXPECT_FALSE(Snake().IsDisableActionController());
    }
}

TEST_F(TutorialTest, OnlyItsOwnTargetLeavingOrBreakingClearsAVolume) {
    // The volume is 9 wide around x = 0, so the pot at 2 and the crate at -2 both start inside it.
    // The pot alone is its target.
    Begin(R"(
- {name: Yard, position: [0, 0, 10], components: {BoxCollider: {isTrigger: true, size: 9}, AreaVolumeTutorial: {_target: Pot}}}
- {template: templates/items/pot, position: [2, 0.75, 10]}
- {template: templates/items/crate, position: [-2, 0.75, 10]}
)");
    Lesson("Yard").StartTutorial();
    TransformOf("Crate").SetPosition({-20, 1, 10});
    // Leaving a trigger is noticed by the physics, which needs some steps before the absence of a
    // clear means anything.
    Step(5);
    EXPECT_FALSE(Lesson("Yard").HasCleared());
    // The pot breaks where it stands, without being moved out, and that has to clear the volume as
    // well.
    Get<QZ::Gimmick::IBreakable>("Pot").Break();
    EXPECT_TRUE(StepUntil([&] { return Lesson("Yard").HasCleared(); }, 1.0f));
}

TEST_F(TutorialTest, TheWeightsArrowsSayWhatToDoNextAndGoForGood) {
    Begin(R"(
- {name: Step, components: {WeightTutorial: {_firstTutorialArrow: Take, _secondTutorialArrow: Put, _weight: Crate, _switchBody: Plate}}}
- {name: Take, template: templates/tutorial/arrow, components: {TutorialObject: }}
- {name: Put, template: templates/tutorial/arrow, components: {TutorialObject: }}
- {template: templates/items/crate, position: [0, 0.75, 10], components: {ContactEventNotificator: }}
- {name: Plate, layer: Event, position: [8, 0, 10], components: {BoxCollider: {isTrigger: true, size: 4}}}
)");
    // Take first, then Put: (true, false) tells the player to fetch the crate, (false, true) to
    // carry it to the plate.
    const auto arrows = [&] { return std::pair(Shows("Take"), Shows("Put")); };
    // The plate reaches from x = 6 to 10, so 8 lies on it and 0 does not. The steps let the
    // trigger notice the move.
    const auto putAt = [&](float x) {
        TransformOf("Crate").SetPosition({x, 0.75f, 10});
        Step(5);
    };
    Lesson("Step").StartTutorial();
    EXPECT_EQ(arrows(), std::pair(true, false));
    ASSERT_TRUE(Bite("Crate"));
    EXPECT_EQ(arrows(), std::pair(false, true));
    // Let go away from the plate, the crate has to be fetched again, so the first arrow returns.
    ASSERT_TRUE(LetGo());
    EXPECT_EQ(arrows(), std::pair(true, false));
    putAt(8);
    EXPECT_EQ(arrows(), std::pair(false, false));
    putAt(0);
    EXPECT_EQ(arrows(), std::pair(true, false));

    Lesson("Step").ClearTutorial();
    // Biting the crate showed Put while the step ran; after the clear it must show neither arrow.
    ASSERT_TRUE(Bite("Crate"));
    EXPECT_EQ(arrows(), std::pair(false, false));
}

TEST_F(TutorialTest, TheMenuLessonCountsOnlyOnceShownAndNeverComesBack) {
    Begin(R"(
- {name: Step, components: {MenuTutorial: }}
- {name: Pointer, components: {MenuTutorialArrow: }}
- {name: Mushroom, components: {FastTravelUsedTutorial: }}
)");
    // The menu is closed before the game's start effect has ended, when the lesson is not yet
    // shown, so it must not count.
    Bus().SendPlayerEventID(PlayerEventKey::CLOSE_INGAME_UI);
    EXPECT_FALSE(User()->HasTutorialMenuDone);

    Bus().SendSystemEventID(SystemEventKey::GameStartEffectEnd);
    Bus().SendPlayerEventID(PlayerEventKey::CLOSE_INGAME_UI);
    Step();
    EXPECT_TRUE(User()->HasTutorialMenuDone);
    // The search includes inactive objects, so the pointer has to be gone and not merely hidden.
    EXPECT_FALSE(FindObject("/Pointer", Inactive::Include));
    EXPECT_TRUE(Shows("Mushroom"));

    // The lesson is already marked as done, so in a later scene neither the shared arrow nor the
    // menu's own may appear, even after the event that started it before.
    Load(R"(
- {name: Again, components: {MenuTutorial: {_needsArrow: true}}}
- {name: Late, components: {MenuTutorialArrow: }}
)",
         "Later");
    Step();
    Bus().SendSystemEventID(SystemEventKey::GameStartEffectEnd);
    EXPECT_FALSE(Shows("TutorialArrow") || Shows("Late"));
}

TEST_F(TutorialTest, TheFastTravelLessonStartsAtItsPointAndIsSavedWhenTheTalkEnds) {
    Begin(R"(
- {name: Step, components: {FastTravelTutorial: {_targetMoveInteraction: Here, _relevantObjects: [Hint]}}}
- {name: Hint, components: {TutorialObject: }}
- {name: Here, template: templates/travel/move-point, position: [0, 0, 10]}
)");
    EXPECT_FALSE(Shows("Hint"));
    Travel("Here");
    EXPECT_TRUE(Shows("Hint"));
    // Sent by hand in place of a whole talk at a sign, since the end event is all the lesson waits
    // for.
    Bus().SendSystemEventID(SystemEventKey::FastTravelTutorialEnd);
    EXPECT_FALSE(Shows("Hint"));
    EXPECT_TRUE(User()->HasTutorialFastTravelDone);
}

}  // namespace
