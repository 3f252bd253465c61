/*
 * Runs the in-game menu against its shipped scene: the app button and its fades, what keeps the
 * menu shut, the settings box, the map, fast travel, and the question asked before leaving.
 * BeginWithMenu loads a stage with the menu beside it and starts two counters on the player event
 * bus. Input goes in by changing the headset state and stepping, or by calling a button's handler
 * directly, and results are read from objects found by scene path. Opening and closing take time
 * because of the view's fades, so tests wait for those to end before they look.
 */
#include "core/boot/TermsBoxController.h"
#include "core/progress/ProgressModels.h"
#include "core/progress/UserDataModel.h"
#include "core/windows/DialogBoxController.h"
#include "core/windows/LeaveQuestion.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/models/ModelAllocator.h"
#include "foundation/models/OptionPlayerPrefs.h"
#include "support/LiveSnakeTest.h"
#include "ui/menu/InGameMenu.h"
#include "ui/menu/OptionBoxController.h"
#include "ui/menu/StageMap.h"

using namespace engine;
using namespace QZ::System;
using namespace QZ::UI;

namespace {

/// The shipped menu scene beside the rig, on level ground.
class MenuTest : public LiveSnakeTest {
protected:
    void BeginWithMenu(std::string_view objects = "- {name: Nothing}", StageKey stage = StageKey::ST02) {
        Begin(objects, stage, {"InGame"});
        // Added after Begin, so the counters hold nothing that was sent during the load.
        Bus().PlayerEventKeyDispatcher.Add([this](PlayerEventKey key) {
            if (key == PlayerEventKey::OPEN_INGAME_UI) ++opened;
            if (key == PlayerEventKey::CLOSE_INGAME_UI) ++closed;
        });
        // Enabled by hand, so that a test starts from a menu that can open, whatever the events of
        // the load left behind.
        Manager().EnableInGameUI();
    }

    static InGameUIManager& Manager() { return *InGameUIManager::Instance(); }
    static InGameUIController& Menu() { return Manager().GetInGameUIController(); }
    static Vec3 RigPosition() { return Player::GetPlayer()->GetTransform().Position(); }

    // Held for one step and released for another, so that two calls in a row are two presses and
    // not one long one.
    void PressApp() {
        headset.state.app = true;
        Step();
        headset.state.app = false;
        Step();
    }

    /// Presses the app button and waits for the fades to end.
    [[nodiscard]] bool Toggle() {
        // The result says that no fade is running, not that the menu changed. A press that is
        // ignored starts no fade and passes too, which is why tests of a locked menu can assert
        // Toggle and then expect it shut.
        PressApp();
        return StepUntil([] { return !Player::GetPlayer()->IsFadeExec(); }, 2.0f);
    }

    int opened = 0;
    int closed = 0;
};

// The crate starts 300 up so that it is still in the air at each reading and shows whether the
// world's time runs.
TEST_F(MenuTest, OpensInItsOwnAreaWithTheWorldStillAndPutsTheRigBackExactly) {
    BeginWithMenu("- {name: Crate, position: [2, 300, 9], components: {Body: {mass: 1}, BoxCollider: }}");
    Player::GetPlayer()->MoveToImmediate({1.25f, 3.0f, -2.5f});
    ASSERT_TRUE(Toggle());
    EXPECT_TRUE(Menu().IsOpen());
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_THAT(RigPosition(), IsNear({1.25f, 150.0f, 1000.0f}));
    EXPECT_EQ(opened, 1);

    // Read with the time scale already at zero, so half a second of steps must leave the height
    // exactly equal, with no tolerance.
    const float hanging = TransformOf("Crate").Position().y;
    StepSeconds(0.5f);
    EXPECT_EQ(TransformOf("Crate").Position().y, hanging);

    // The first press starts the closing fade and the second falls inside it. Were the second
    // obeyed, the menu would not end up shut with a single close event.
    PressApp();
    PressApp();  // ignored while the closing fade runs
    ASSERT_TRUE(StepUntil([] { return !Player::GetPlayer()->IsFadeExec(); }, 2.0f));
    EXPECT_FALSE(Menu().IsOpen());
    // Compared exactly, unlike the place in the menu's area: a position worked back from offsets
    // could miss by a rounding error.
    EXPECT_EQ(RigPosition(), Vec3(1.25f, 3.0f, -2.5f));
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(closed, 1);
    StepSeconds(0.2f);
    EXPECT_LT(TransformOf("Crate").Position().y, hanging);
}

// Enabling the menu during a bite must not get round the snake being busy. The press made then
// must not be remembered either: if it opened the menu after the release, the next Toggle would
// shut it and the expectation would fail.
TEST_F(MenuTest, StaysShutWhileTheSnakeIsBusyAndOpensOnceItHasLetGo) {
    BeginWithMenu(
        "- {name: Crate, position: [0, 0.5, 8], components: {Body: {mass: 1}, BoxCollider: , BiteInteraction: }}");
    ASSERT_TRUE(Bite("Crate"));
    Manager().EnableInGameUI();  // as a shown reticle would, mid-bite
    PressApp();
    StepSeconds(0.5f);
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_EQ(Time::Scale(), 1.0f);

    ASSERT_TRUE(LetGo());
    StepSeconds(0.5f);
    ASSERT_TRUE(Toggle());
    EXPECT_TRUE(Menu().IsOpen());
    ASSERT_TRUE(Toggle());
    EXPECT_FALSE(Menu().IsOpen());
}

// One MOVE_END makes up for one disable but not for two in a row, so a disable made by something
// else during a move survives the end of that move.
TEST_F(MenuTest, TwoDisablesInARowOutlastTheEndOfAMoveAndALockOutlastsEverything) {
    BeginWithMenu();
    Manager().DisableInGameUI();
    Bus().SendPlayerEventID(PlayerEventKey::MOVE_END);
    EXPECT_TRUE(Manager().IsEnableInGameUI());

    Manager().DisableInGameUI();
    Manager().DisableInGameUI();
    Bus().SendPlayerEventID(PlayerEventKey::MOVE_END);
    EXPECT_FALSE(Manager().IsEnableInGameUI());
    // Enabling wipes out both earlier disables: the one disable that follows is again undone by a
    // single MOVE_END.
    Manager().EnableInGameUI();
    Manager().DisableInGameUI();
    Bus().SendPlayerEventID(PlayerEventKey::MOVE_END);
    EXPECT_TRUE(Manager().IsEnableInGameUI());

    // The menu was enabled before the lock and is asked to enable twice during it, yet it is
    // disabled once the lock is freed. Freeing a lock therefore does not enable the menu; that
    // takes a call of its own.
    Manager().SetLockStatus(InGameUIManager::LockStatus::DisableLock);
    Manager().EnableInGameUI();
    Bus().SendPlayerEventID(PlayerEventKey::MOVE_END);
    ASSERT_TRUE(Toggle());
    EXPECT_FALSE(Menu().IsOpen());
    Manager().SetLockStatus(InGameUIManager::LockStatus::Free);
    EXPECT_FALSE(Manager().IsEnableInGameUI());
}

TEST_F(MenuTest, ATalkHoldsTheMenuShutUntilItEndsButFreesNoLockOfAnotherKind) {
    BeginWithMenu();
    // The third pair starts with the tutorial and ends with a plain talk, so either end event
    // frees the lock that either start has set.
    for (const auto& [start, end] : {std::pair{SystemEventKey::TalkStart, SystemEventKey::TalkEnd},
                                     {SystemEventKey::FastTravelTutorialStart, SystemEventKey::FastTravelTutorialEnd},
                                     {SystemEventKey::FastTravelTutorialStart, SystemEventKey::TalkEnd}}) {
        PostSystemEvent(start);
        ASSERT_TRUE(Toggle());
        EXPECT_FALSE(Menu().IsOpen());
        PostSystemEvent(end);
        ASSERT_TRUE(Toggle());
        EXPECT_TRUE(Menu().IsOpen());
        // Shuts the menu again so that the next pair starts from the same state.
        ASSERT_TRUE(Toggle());
    }

    // The goal's lock is there before the talk begins, and the end of the talk must not free it.
    PostSystemEvent(SystemEventKey::Goal);
    PostSystemEvent(SystemEventKey::TalkStart);
    PostSystemEvent(SystemEventKey::TalkEnd);
    ASSERT_TRUE(Toggle());
    EXPECT_FALSE(Menu().IsOpen());
}

// Values out of range fall back to the default and are not clamped: a music volume of -1 loads as
// 3, not 0, and a language of 12 loads as 1, not 7. The last case holds the ends 0, 3 and 7, which
// must load unchanged.
TEST_F(MenuTest, AStoredSettingThatTheBoxCannotShowLoadsAsTheDefault) {
    struct Case {
        int music, sounds, language;
        int expectedMusic, expectedSounds, expectedLanguage;
    };
    BeginWithMenu();
    auto& box = Get<OptionBoxController>("Settings");
    for (const Case& c : {Case{-1, 2, -1, 3, 2, 1}, Case{7, -3, 12, 3, 3, 1}, Case{0, 3, 7, 0, 3, 7}}) {
        OptionPlayerPrefs::SaveBGMVolume(c.music);
        OptionPlayerPrefs::SaveSEVolume(c.sounds);
        OptionPlayerPrefs::SaveSelectedLanguage(c.language);
        box.LoadPlayerOptionData();
        SCOPED_TRACE(c.music);
        EXPECT_EQ(box.ValueOf(OptionType::BGM), c.expectedMusic);
        EXPECT_EQ(box.ValueOf(OptionType::SE), c.expectedSounds);
        EXPECT_EQ(box.ValueOf(OptionType::Language), c.expectedLanguage);
    }
}

// The volume starts at its top, 3, so only the right button is off. Four left clicks give 2, 1, 0
// and 0 again: the handler is called directly, past the button that is off, and must stop at zero
// by itself.
TEST_F(MenuTest, AVolumeAtItsEndsTurnsOffOneButtonAndIsHeardAtOnce) {
    BeginWithMenu();
    ASSERT_TRUE(Toggle());
    auto& settings = Get<OptionBoxController>("Settings");
    settings.Open();
    EXPECT_FALSE(Get<Button>("Music/Right").IsInteractable());
    EXPECT_TRUE(Get<Button>("Music/Left").IsInteractable());
    settings.OnLeftButtonClicked(OptionType::BGM);
    EXPECT_TRUE(Get<Button>("Music/Right").IsInteractable());
    settings.OnLeftButtonClicked(OptionType::BGM);
    settings.OnLeftButtonClicked(OptionType::BGM);
    settings.OnLeftButtonClicked(OptionType::BGM);
    EXPECT_EQ(settings.ValueOf(OptionType::BGM), 0);
    EXPECT_FALSE(Get<Button>("Music/Left").IsInteractable());
    // The second argument is what Load returns when nothing is stored, so 3 here means that the
    // new volume has not been written yet.
    EXPECT_EQ(OptionPlayerPrefs::Load(OptionPlayerPrefs::BGM_OPTION_KEY, 3), 3);  // stored when the box closes

    settings.OnLeftButtonClicked(OptionType::Language);
    settings.OnLeftButtonClicked(OptionType::Language);
    EXPECT_EQ(settings.ValueOf(OptionType::Language), 7);  // round from the first to the last
    // Stepping the language has stored the volume along with it, though the test never closed the
    // box.
    EXPECT_EQ(OptionPlayerPrefs::Load(OptionPlayerPrefs::BGM_OPTION_KEY, 3), 0);
}

// The expected order is read from the first screen's template, so a language moved there must move
// in the settings too.
TEST_F(MenuTest, TheLanguageArrowStepsThroughTheLanguagesInTheFirstScreensOrder) {
    const Transform& row = Resources::Load<Template>("templates/screens/languages")->Root().GetTransform();
    std::vector<const Transform*> buttons(row.Children().begin(), row.Children().end());
    // Sorted by x, since the order of the children need not be the order from left to right.
    std::ranges::sort(buttons, {}, [](const Transform* button) { return button->LocalPosition().x; });
    std::vector<std::string> onScreen;
    for (const Transform* button : buttons) {
        for (const Ref<Text>& label : button->GetObject().GetComponentsInChildren<Text>()) {
            onScreen.push_back(label->GetText());
        }
    }

    BeginWithMenu();
    ASSERT_TRUE(Toggle());
    auto& settings = Get<OptionBoxController>("Settings");
    settings.Open();
    // A reference to the live label, so each later GetText sees the newest language.
    const Text& shown = Get<Text>("Settings/Language/Value/Text");
    // Bounded by the number of languages, so a name missing from the settings ends in a failed
    // comparison and not in an endless loop.
    for (int step = 0; step < kLanguageCount && shown.GetText() != onScreen.front(); ++step) {
        settings.OnRightButtonClicked(OptionType::Language);
    }
    std::vector<std::string> stepped;
    for (std::size_t step = 0; step < onScreen.size(); ++step) {
        stepped.push_back(shown.GetText());
        settings.OnRightButtonClicked(OptionType::Language);
    }
    EXPECT_EQ(stepped, onScreen);
}

// The legal text takes clicks away from the settings while it is open. Closing the whole menu
// skips the text's own way out, so the settings must get their clicks back by this path as well.
TEST_F(MenuTest, ClosingTheMenuOverALegalTextLeavesTheSettingsTakingClicks) {
    BeginWithMenu();
    ASSERT_TRUE(Toggle());
    Get<OptionBoxController>("Settings").Open();
    Get<GuidelinesButton>("Settings/Privacy").OpenTermsBox();
    EXPECT_FALSE(Get<CanvasGroup>("Settings").BlocksRaycasts());
    ASSERT_TRUE(Toggle());
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_TRUE(Get<CanvasGroup>("Settings").BlocksRaycasts());
}

// No StageMapCenterAnchor is loaded, so the mark has nothing to be measured from. The map of the
// stage must still be the one shown.
TEST_F(MenuTest, AStageWithoutItsCentreHidesOnlyTheMark) {
    BeginWithMenu("- {name: Nothing}", StageKey::ST07);
    ASSERT_TRUE(Toggle());
    EXPECT_TRUE(Menu().IsOpen());
    EXPECT_FALSE(Find("PlayerIcon").IsActiveSelf());
    EXPECT_TRUE(Find("TerracesMap").IsActiveSelf());
    EXPECT_FALSE(Find("MeadowMap").IsActiveSelf());
}

TEST_F(MenuTest, TheMarkStandsWhereThePlayerDoesAndPointsWhereTheViewWasTurned) {
    BeginWithMenu(R"(
- {name: Centre, position: [9, 0, 77.5], components: {StageMapCenterAnchor: }}
- {name: Layout, components: {MapTransferManager: {_offsetRot: [0, 0, -90]}}}
)");
    // The offset of (0, 10) from the centre is turned by -90 degrees to (10, 0) and drawn at 4 map
    // units to the metre, which gives 40. The height of 3 plays no part.
    Player::GetPlayer()->MoveToImmediate({9.0f, 3.0f, 87.5f});  // 10 north of the centre: 40 to the right
    headset.state.head = Euler(0.0f, 90.0f, 0.0f);
    Step();
    ASSERT_TRUE(Toggle());
    const Transform& frame = TransformOf("MapPage/Frame");
    EXPECT_THAT(frame.InverseTransformPoint(TransformOf("PlayerIcon").Position()), IsNear({40.0f, 0.0f, 0.0f}, 0.01f));
    // A view turned 90 degrees to the right is -90 about the map's z axis; the layout's -90 makes
    // it -180, read back as 180.
    EXPECT_THAT(EulerAngles(TransformOf("PlayerIcon/Arrow").LocalRotation()), IsNear({0.0f, 0.0f, 180.0f}, 0.1f));
}

TEST_F(MenuTest, AFastTravelInTheStageClosesTheMenuTwiceAndSavesTheFirstUseOnce) {
    BeginWithMenu(R"(
- {name: Point, template: templates/travel/fast-travel-point, position: [-24, 0, 49], components: {FastTravelPoint: {_fastKey: ST02_FT01}}}
)");
    Stages().GetCurrentStageModel();  // which gives the stage's points their rows
    const auto point = ModelAllocator::GetOrCreateModel<FastTravelModel>("ST02_FT01");
    point->HasReleased = true;
    point->Apply();
    ASSERT_TRUE(Toggle());
    // These two check the setup: without a stage and a place to move to, the travel below could
    // not start.
    ASSERT_EQ(point->StageKey, StageKey::ST02);
    ASSERT_NE(point->GetMoveInteraction(), nullptr);
    auto& button = Get<FastTravelButton>("Frame/MeadowMap/Turn/Mushroom");
    // This only asks; the travel starts when the dialog's Decide is called.
    button.ConfirmDoFastTravel();
    Get<DialogBoxController>("Dialog").Decide();
    // One close event comes at once with the decision and another when the travel is over, so a
    // listener must bear two for one opening.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(StepUntil([this] { return closed == 2; }, 5.0f));
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_LT(Length(RigPosition() - TransformOf("Point/Seat/Eye").Position()), 0.1f);
    EXPECT_TRUE(ModelAllocator::GetOrCreateModel<UserDataModel>()->HasFastTravelUsed);
}

TEST_F(MenuTest, EscapeAsksOnTheGamesOwnBoxBeforeTheViewAndTheRingAimsAtItsButtons) {
    BeginWithMenu();
    const auto question = [] { return QZ::UI::LeaveQuestion::Instance(); };
    ASSERT_TRUE(question());
    const auto escape = [this] {
        headset.state.leave = true;
        Step();
        headset.state.leave = false;
        Step();
    };
    escape();
    ASSERT_TRUE(question()->IsOpen());
    StepSeconds(0.5f);
    EXPECT_EQ(Get<Text>("LeaveQuestion/Canvas/Dialog/Message").GetText(),
              Hub().String().GetMessage(StringKey::UI_LEAVE_GAME));
    escape();
    EXPECT_FALSE(question()->IsOpen()) << "a second Escape goes back to the game";

    // "No" has to come first: the quit request is expected to be absent after it and present after
    // "Yes".
    for (const char* answer : {"No", "Yes"}) {
        SCOPED_TRACE(answer);
        escape();
        StepSeconds(0.5f);
        const Vec3 button = TransformOf(fmt::format("LeaveQuestion/Canvas/Dialog/{}", answer)).Position();
        const Transform& eye = TransformOf("Camera");
        EXPECT_LT(Angle(eye.Forward(), button - eye.Position()), 20.0f) << "out of the middle of the view";
        // Aimed from the eye, then given three steps for the ring to reach the button before the
        // click.
        headset.state.controller = LookRotation(button - eye.Position());
        Step(3);
        EXPECT_TRUE(Find("Reticle").IsActive());
        EXPECT_THAT(TransformOf("Reticle").Position(), IsNear(button, 1.0f));
        Click();
        Step();
        const bool isYes = std::string_view(answer) == "Yes";
        EXPECT_EQ(World::Current().IsQuitRequested(), isYes);
        // For "No" this reads as open != true, so the box is shut; for "Yes" as open != false, so
        // it stays open while the game quits.
        EXPECT_NE(question()->IsOpen(), !isYes) << "no goes back to the game";
    }
}

TEST_F(MenuTest, TheMushroomAskedAboutIsMarkedOnTheMapUntilTheQuestionIsAnswered) {
    BeginWithMenu();
    Stages().GetCurrentStageModel();
    const auto point = ModelAllocator::GetOrCreateModel<FastTravelModel>("ST02_FT01");
    point->HasReleased = true;
    point->Apply();
    ASSERT_TRUE(Toggle());
    const auto chosen = [this] { return Find("Frame/MeadowMap/Turn/Mushroom/Chosen").IsActive(); };
    EXPECT_FALSE(chosen());
    Get<FastTravelButton>("Frame/MeadowMap/Turn/Mushroom").ConfirmDoFastTravel();
    StepSeconds(0.5f);
    EXPECT_TRUE(chosen());
    Get<DialogBoxController>("Dialog").Cancel();
    // The mark is looked at one step after the answer.
    Step();
    EXPECT_FALSE(chosen());
    EXPECT_TRUE(Menu().IsOpen());
}

}  // namespace
