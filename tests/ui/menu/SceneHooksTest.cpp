/*
 * Tests the components that tie a stage's events to the start banner, the menu's lock and the
 * pointer. One fixture loads a small banner scene and records when the start effect says that it
 * begins and ends. The other runs the shipped menu scene beside the rig, posts events on the bus
 * and reads the lock and the reticle after each. The two meet in the start effect, whose end event
 * frees the menu and brings the pointer back.
 */
#include <optional>

#include "core/progress/UserDataModel.h"
#include "foundation/models/ModelAllocator.h"
#include "support/LiveSnakeTest.h"
#include "ui/menu/InGameMenu.h"
#include "ui/menu/SceneHooks.h"

using namespace engine;
using namespace QZ::System;
using QZ::UI::InGameUIManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using MenuLock = InGameUIManager::LockStatus;

// The banner starts inactive, so seeing it active means that the effect has shown it. Its clip
// lasts one second, a length that the timing test below counts on.
constexpr std::string_view kBanner = R"(
- name: Start
  components: {StartEffect: {_animator: Banner}}
  children:
    - {name: Banner, active: false, components: {Animator: {clip: {length: 1, tracks: {.: {scale: {0: 1, 1: 2}}}}}}}
)";

/// A banner of a second's animation, and the start effect's posts on the bus.
class StartEffectTest : public GameTest {
protected:
    // Listens from the constructor, before anything is loaded, so a "begin" posted while the stage
    // starts is caught.
    StartEffectTest() {
        Bus().SystemEventKeyDispatcher.Add([this](SystemEventKey key) {
            if (key == SystemEventKey::GameStartEffectBegin) posts.emplace_back("begin");
            if (key == SystemEventKey::GameStartEffectEnd) posts.emplace_back("end");
        });
    }

    /// Goes from one stage to the next, with a banner in the new one.
    void Arrive(StageKey from, StageKey to) {
        // Entering both stages in turn is what makes the first the one that the player came from.
        // The banner is loaded after that, and the stage is made ready last.
        EnterStage(from);
        EnterStage(to);
        Load(kBanner, "Banner");
        MakeStageReady();
    }
    bool BannerShown() { return Find("Start/Banner").IsActiveSelf(); }

    std::vector<std::string> posts;
};

TEST_F(StartEffectTest, TheBannerGreetsOnlyAStageEnteredFromHomeThatIsNotTheCoveOrTheLast) {
    struct Case {
        StageKey from, to;
        bool shows;
    };
    // Home is needed but not enough: the first two rows show the banner, while home to ST01 and
    // home to ST07 do not.
    for (const Case& c : {Case{StageKey::HOME, StageKey::ST02, true}, Case{StageKey::HOME, StageKey::BOSS, true},
                          Case{StageKey::ST07, StageKey::ST06, false}, Case{StageKey::ST03, StageKey::ST04, false},
                          Case{StageKey::HOME, StageKey::ST01, false}, Case{StageKey::HOME, StageKey::ST07, false},
                          Case{StageKey::ST02, StageKey::HOME, false}}) {
        SCOPED_TRACE(fmt::format("{} to {}", EnumName(c.from), EnumName(c.to)));
        Arrive(c.from, c.to);
        // Past the wait of half a second but before the animation ends at 1.5, so a banner that
        // shows has posted its "begin" and nothing else. One that does not show posts nothing at
        // all, not even an end.
        StepSeconds(0.6f);
        EXPECT_EQ(BannerShown(), c.shows);
        EXPECT_EQ(posts.size(), c.shows ? 1u : 0u);
        // The old banner must be gone before the next case, or Find could meet it in place of the
        // new one.
        Scenes::Get().Unload("Banner");
        Step();
        posts.clear();
    }

    // One made in a stage already under way has no way to tell where the player came from, and plays.
    Load(kBanner, "Banner");
    StepSeconds(0.6f);
    EXPECT_TRUE(BannerShown());
}

// Counted from the arrival, the banner shows at 0.5, its animation ends at 1.5 and it hides at
// 3.5. The checks fall at 0.45, 0.55, 1.4, 1.5, 3.4 and 3.6, close on either side of each change.
TEST_F(StartEffectTest, TheBannerWaitsHalfASecondAndHidesTwoSecondsAfterItsAnimationEnds) {
    Arrive(StageKey::HOME, StageKey::ST02);
    EXPECT_THAT(posts, ElementsAre("begin"));
    StepSeconds(0.45f);
    EXPECT_FALSE(BannerShown());
    StepSeconds(0.1f);
    EXPECT_TRUE(BannerShown());
    StepSeconds(0.85f);
    EXPECT_THAT(posts, ElementsAre("begin"));
    StepSeconds(0.1f);
    EXPECT_THAT(posts, ElementsAre("begin", "end"));
    StepSeconds(1.9f);
    EXPECT_TRUE(BannerShown());
    StepSeconds(0.2f);
    EXPECT_FALSE(BannerShown());
    // Hiding posts nothing more: the end was told with the animation, two seconds before the
    // banner went.
    EXPECT_THAT(posts, ElementsAre("begin", "end"));
}

/// The shipped menu scene beside the rig.
class ApplicationButtonTest : public LiveSnakeTest {
protected:
    static InGameUIManager& Manager() { return *InGameUIManager::Instance(); }
    bool PointerShown() { return Find("Rig/Reticle").IsActiveSelf(); }
};

TEST_F(ApplicationButtonTest, TheStartEffectHoldsTheMenuShutAndThePointerHiddenUntilItEnds) {
    // The player has to come from home, or the start effect would not play and there would be no
    // end to wait for.
    EnterStage(StageKey::HOME);
    Begin("- {name: Nothing}", StageKey::ST02, {"InGame"});
    bool ended = false;
    Bus().SystemEventKeyDispatcher.Add([&](SystemEventKey key) { ended |= key == SystemEventKey::GameStartEffectEnd; });
    // An ordinary request to enable the controls, made during the effect, must free neither the
    // menu nor the pointer.
    PostSystemEvent(SystemEventKey::EnableController);
    EXPECT_EQ(Manager().GetLockStatus(), MenuLock::DisableLock);
    EXPECT_FALSE(PointerShown());

    ASSERT_TRUE(StepUntil([&] { return ended; }, 10.0f));
    EXPECT_EQ(Manager().GetLockStatus(), MenuLock::Free);
    EXPECT_TRUE(Manager().IsEnableInGameUI());
    EXPECT_TRUE(PointerShown());
}

TEST_F(ApplicationButtonTest, AtHomeThePointerIsFreeButTheMenuNeverOpens) {
    Begin("- {name: Nothing}", StageKey::HOME, {"InGame"});
    PostSystemEvent(SystemEventKey::EnableController);
    EXPECT_TRUE(PointerShown());
    EXPECT_EQ(Manager().GetLockStatus(), MenuLock::DisableLock);
}

// The rows run in order on one scene and each starts from the state the last one left, so moving
// or removing a row can change what later rows should expect.
TEST_F(ApplicationButtonTest, EachEventLocksOrFreesWhatItShould) {
    struct Case {
        std::string_view name;
        std::function<void()> post;
        MenuLock menu;
        std::optional<bool> menuEnabled;  ///< unasked while the menu is locked
        bool pointerShown;
    };
    const auto post = [](SystemEventKey key) { return [key] { PostSystemEvent(key); }; };
    // The talk events go out as the result of releasing a fast travel point, not as plain system
    // events.
    const auto talk = [](PlayerEventKey key) {
        return [key] { Bus().SendFastTravelReleaseResult(key, FastKey::ST02_FT01); };
    };
    Begin("- {name: Nothing}", StageKey::ST02, {"InGame"});
    // TutorialStart locks the menu only while this flag is unset, so the table needs it false.
    ASSERT_FALSE(ModelAllocator::GetOrCreateModel<UserDataModel>()->HasTutorialStageDone);
    // EnableController is repeated to show what each event holds on to. After Goal it brings back
    // neither menu nor pointer; after TutorialStart it brings back the pointer but not the menu.
    // The lock then lasts until the end of a fast travel talk, and the one set by TutorialGoal
    // until the start effect ends.
    const std::vector<Case> cases = {
        {"EnableController", post(SystemEventKey::EnableController), MenuLock::Free, true, true},
        {"DisableController", post(SystemEventKey::DisableController), MenuLock::Free, false, false},
        {"EnableController", post(SystemEventKey::EnableController), MenuLock::Free, true, true},
        {"FadeOutBegin", post(SystemEventKey::FadeOutBegin), MenuLock::Free, false, false},
        {"EnableController", post(SystemEventKey::EnableController), MenuLock::Free, true, true},
        {"Goal", post(SystemEventKey::Goal), MenuLock::DisableLock, {}, false},
        {"EnableController", post(SystemEventKey::EnableController), MenuLock::DisableLock, {}, false},
        {"TutorialStart before the cove is done",
         post(SystemEventKey::TutorialStart),
         MenuLock::DisableLock,
         {},
         false},
        {"EnableController", post(SystemEventKey::EnableController), MenuLock::DisableLock, {}, true},
        {"FASTTRAVEL_TALK_END", talk(PlayerEventKey::FASTTRAVEL_TALK_END), MenuLock::Free, true, true},
        {"FASTTRAVEL_TALK_START", talk(PlayerEventKey::FASTTRAVEL_TALK_START), MenuLock::DisableLock, {}, true},
        {"TutorialGoal", post(SystemEventKey::TutorialGoal), MenuLock::DisableLock, {}, false},
        {"GameStartEffectEnd", post(SystemEventKey::GameStartEffectEnd), MenuLock::Free, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.post();
        EXPECT_EQ(Manager().GetLockStatus(), c.menu);
        // An empty optional means that the row makes no claim, so a locked menu is judged by its
        // lock alone.
        if (c.menuEnabled) {
            EXPECT_EQ(Manager().IsEnableInGameUI(), *c.menuEnabled);
        }
        EXPECT_EQ(PointerShown(), c.pointerShown);
    }

    const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
    user->HasTutorialStageDone = true;
    user->Apply();
    // Goal locks the menu first, so the freedom seen below must come from TutorialStart, which
    // frees and enables the menu once the cove is done.
    PostSystemEvent(SystemEventKey::Goal);
    PostSystemEvent(SystemEventKey::TutorialStart);
    EXPECT_EQ(Manager().GetLockStatus(), MenuLock::Free);
    EXPECT_TRUE(Manager().IsEnableInGameUI());
}

}  // namespace
