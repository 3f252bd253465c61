/*
 * Plays the talk at fast-travel signs in a loaded stage and checks the words shown, the crystals
 * held, the saves requested and the events sent. The fixture writes its own tables, restarts the
 * game, loads the signs and waits for the fade before it begins to record events. Its signs share
 * one page panel, so Words() and Panel() tell of whichever sign was opened last. Purchases go
 * through Answer, which stops at the click on the dialog; the test then calls DoInteruption itself
 * and steps about two seconds for the page that turns by itself.
 */
#include "core/player/FastTravelPoint.h"
#include "core/player/Player.h"
#include "core/progress/UserDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/models/ModelAllocator.h"
#include "support/GameTest.h"
#include "ui/signs/FastTravelSignboard.h"
#include "ui/signs/SignboardPageController.h"

using namespace engine;
using namespace QZ::System;
using namespace QZ::UI;

namespace {

// Written into the table as UnlockCrystal, so 11 crystals are one too few and 12 leave exactly 0.
constexpr int kPrice = 12;

class FastTravelSignboardTest : public GameTest {
protected:
    FastTravelSignboardTest() {
        // This text goes through fmt, where doubled braces come out single and {} takes the price:
        // {StageKey: ST02, ID: FT01, UnlockCrystal: 12}.
        WriteContent("resources/FastDataSet.yaml", fmt::format(R"(
Buffer:
  - {{StageKey: ST02, ID: FT01, UnlockCrystal: {}}}
)",
                                                               kPrice));
        // No fmt here, so {X} stays in the text for the sign to fill. The quotes keep its braces
        // from being read as a YAML map, and keep Yes and No from being read as booleans.
        WriteContent("tables/StringDataSet.yaml", R"(
Buffer:
  - {KeyName: STAGE_FASTTRAVEL, Texts: "Hello {X}"}
  - {KeyName: STAGE_FASTTRAVEL_CRYSTAL, Texts: "For {X}?"}
  - {KeyName: STAGE_FASTTRAVEL_BYE01, Texts: Refused}
  - {KeyName: STAGE_FASTTRAVEL_CRYSTAL_NO01, Texts: Short}
  - {KeyName: STAGE_FASTTRAVEL_CRYSTAL_YES, Texts: Bought}
  - {KeyName: STAGE_FASTTRAVEL_BYE02, Texts: Opened}
  - {KeyName: HOME_NAME, Texts: Last}
  - {KeyName: UI_YES, Texts: "Yes"}
  - {KeyName: UI_NO, Texts: "No"}
  - {KeyName: UI_POSSESSION, Texts: Held}
)");
        RestartGame();
        EnterStage(StageKey::ST02);
        Stages().GetCurrentStageModel();  // which gives the stage's points their rows
        LoadSigns();
    }

    // Separate from the constructor because ASSERT_TRUE needs a function that returns void.
    void LoadSigns() {
        Load(R"(
- {template: templates/snake/rig, position: [0, 3, -10]}
- {name: Ground, layer: Ground, position: [0, -1, 0], components: {BoxCollider: {size: [200, 2, 200]}}}
)",
             "Common");
        // The order of a _stringKeyList is the order of the pages. For Shop, index 1 is the
        // question, 2 the refusal, 3 the shortage, 4 the purchase, 5 the opened point and 6 the
        // farewell. Lesson keeps its purchase at index 4 too, and reaches it by plain page turns.
        Load(R"(
- template: templates/signs/page-panel
- {name: Stall, template: templates/signs/travel-sign, position: [-20, 0, 0],
   components: {FastTravelSignboard: {_fastTravelPoint: Far, _stringKeyList: [STAGE_FASTTRAVEL, STAGE_FASTTRAVEL_CRYSTAL]}}}
- {name: Far, template: templates/travel/fast-travel-point, position: [-20, 0, 0], components: {FastTravelPoint: {_fastKey: ST03_FT03}}}
- {name: Point, template: templates/travel/fast-travel-point, components: {FastTravelPoint: {_fastKey: ST02_FT01}}}
- {name: Free, template: templates/travel/fast-travel-point, position: [20, 0, 0], components: {FastTravelPoint: {_fastKey: ST03_FT02}}}
- name: Shop
  template: templates/signs/travel-sign
  components:
    FastTravelSignboard:
      _fastTravelPoint: Point
      _stringKeyList: [STAGE_FASTTRAVEL, STAGE_FASTTRAVEL_CRYSTAL, STAGE_FASTTRAVEL_BYE01, STAGE_FASTTRAVEL_CRYSTAL_NO01,
                       STAGE_FASTTRAVEL_CRYSTAL_YES, STAGE_FASTTRAVEL_BYE02, HOME_NAME]
- name: Lesson
  template: templates/signs/travel-sign
  position: [20, 0, 0]
  components:
    FastTravelSignboard:
      _fastTravelPoint: Free
      _isForTutorial: true
      _stringKeyList: [STAGE_FASTTRAVEL, STAGE_FASTTRAVEL, STAGE_FASTTRAVEL, STAGE_FASTTRAVEL, STAGE_FASTTRAVEL_CRYSTAL_YES,
                       STAGE_FASTTRAVEL_BYE02, HOME_NAME]
- {name: Other, template: templates/signs/sign, components: {Signboard: {_stringKeyList: [HOME_NAME, HOME_NAME]}}}
)");
        MakeStageReady();
        Step(2);
        ASSERT_TRUE(StepUntil([] { return !Player::GetPlayer()->IsFadeExec(); }));
        // Added after the fade, so what loading and starting the stage sent is not in the list.
        Bus().SystemEventKeyDispatcher.Add([this](SystemEventKey key) { events.push_back(key); });
    }

    // Travel signs are handled through their base type, so whatever is special to them has to come
    // about behind the common calls.
    Signboard& Sign(std::string_view name = "Shop") { return Get<Signboard>(name); }
    SignboardPageController& Panel() { return Get<SignboardPageController>("PagePanel"); }
    FastTravelDialogBoxController& Dialog() { return Get<FastTravelDialogBoxController>("Shop/DialogCanvas/Dialog"); }
    std::string Words() { return Get<Text>("Page/Words").GetText(); }
    static int Crystals() { return ModelAllocator::GetOrCreateModel<UserDataModel>()->CrystalAmount(); }
    // The key joins the StageKey and ID of a table row: ST02 and FT01 give ST02_FT01.
    static bool Opened(std::string_view key) {
        return ModelAllocator::GetOrCreateModel<FastTravelModel>(key)->HasReleased;
    }
    // A running total, so tests compare it with an earlier reading.
    static int Saves() { return AutoSaveManager::Instance()->RequestCount(); }
    static void SetCrystals(int amount) {
        const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
        user->SetCrystalAmount(amount);
        user->Apply();
    }
    // Looks at everything recorded since the last events.clear(), so a test that visits a sign
    // twice has to clear in between.
    bool Posted(SystemEventKey key) const { return std::ranges::count(events, key) > 0; }

    /// Opens the shop's sign and answers its question.
    void Answer(bool yes) {
        Sign().OpenSignboardPage();
        savesAtOpen = Saves();  // the pages marked read
        Sign().NextSignboardPage();
        ASSERT_TRUE(Dialog().IsOpen());  // its own, though another sign of the scene sells a point too
        ASSERT_FALSE(Get<FastTravelDialogBoxController>("Stall/DialogCanvas/Dialog").IsOpen());
        Sign().NextSignboardPage();  // only the dialog answers
        ASSERT_EQ(Panel().CurrentIdx(), 1);
        EXPECT_FALSE(Find("Page/Next").IsActive()) << "an arrow over the question, which turns nothing";
        // The click itself turns the page: No leads to index 2, Yes to 3 when the crystals fall
        // short and to 4 when they suffice.
        Get<Button>(yes ? "Shop/DialogCanvas/Dialog/Box/Yes" : "Shop/DialogCanvas/Dialog/Box/No").Click();
    }

    std::vector<SystemEventKey> events;
    // The baseline for a purchase. Opening a sign requests saves of its own, which must not be
    // counted as the purchase's.
    int savesAtOpen = 0;
};

TEST_F(FastTravelSignboardTest, TheQuestionShowsThePriceAndTheCrystalsHeldAndAShortagePaysNothing) {
    // Two rounds: 11 crystals answered with Yes end on page 3, and 0 crystals answered with No end
    // on page 2.
    for (const auto& [crystals, page, words] : {std::tuple{kPrice - 1, 3, "Short"}, {0, 2, "Refused"}}) {
        SetCrystals(crystals);
        Answer(page == 3);
        EXPECT_EQ(Words(), words);
        // Pages 2 and 3 end the talk although the list runs on to index 6; otherwise a further
        // turn would lead into the words of a purchase.
        EXPECT_TRUE(Sign().IsLastPage());
        EXPECT_EQ(Crystals(), crystals);
        EXPECT_FALSE(Opened("ST02_FT01"));
        EXPECT_EQ(Saves(), savesAtOpen);
        Sign().CloseSignboardPage();
        EXPECT_TRUE(Find("Shop").IsActive());
    }
    SetCrystals(kPrice - 1);
    Sign().OpenSignboardPage();
    EXPECT_EQ(Words(), "Hello {X}");  // already shown when the price goes in
    Sign().NextSignboardPage();
    EXPECT_EQ(Words(), fmt::format("For {}?", kPrice));
    // The dialog shows the 11 crystals held, while the page's words name the price of 12.
    EXPECT_EQ(Get<Text>("Shop/DialogCanvas/Dialog/Box/Crystals").GetText(), std::to_string(kPrice - 1));
}

TEST_F(FastTravelSignboardTest, TheExactPriceBuysThePointOnceHoweverOftenTheTalkIsClicked) {
    SetCrystals(kPrice);
    Answer(true);
    EXPECT_EQ(Words(), "Bought");
    ASSERT_TRUE(Sign().EnabledInteruption());
    // The first call does the work and the other two must do nothing: one more save than at
    // opening, 0 crystals left and, further on, a single PerformanceEnd.
    for (int click = 0; click < 3; ++click) Sign().DoInteruption();
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(Saves(), savesAtOpen + 1);
    EXPECT_TRUE(Opened("ST02_FT01"));
    EXPECT_TRUE(Posted(SystemEventKey::PerformanceBegin));
    EXPECT_FALSE(Find("Point/Bud").IsActive());

    // Just past the delay after which the sign turns from "Bought" to "Opened" without a click.
    StepSeconds(2.1f);
    EXPECT_EQ(Words(), "Opened");
    EXPECT_FALSE(Sign().EnabledInteruption());
    EXPECT_EQ(std::ranges::count(events, SystemEventKey::PerformanceEnd), 1);
    Sign().NextSignboardPage();
    EXPECT_TRUE(Sign().IsLastPage());
    Sign().CloseSignboardPage();
    // The sign outlasts the closing of its page for a while; the 4 seconds are the limit for its
    // going.
    EXPECT_TRUE(StepUntil([this] { return !Find("Shop").IsActive(); }, 4.0f));

    // A sign of a point that is open goes as it starts.
    Load(R"(
- {name: SamePoint, template: templates/travel/fast-travel-point, components: {FastTravelPoint: {_fastKey: ST02_FT01}}}
- name: Again
  template: templates/signs/travel-sign
  components: {FastTravelSignboard: {_fastTravelPoint: SamePoint, _stringKeyList: [HOME_NAME]}}
)",
         "Again");
    Step(2);
    EXPECT_FALSE(Find("Again").IsActive());
    // Its point, ST03_FT02, is still closed, so the purchase of ST02_FT01 must not take this sign
    // away.
    EXPECT_TRUE(Find("Lesson").IsActive());
}

TEST_F(FastTravelSignboardTest, TheLatePageTurnReachesOnlyItsOwnSignAndOutlivesNoSign) {
    SetCrystals(kPrice);
    Answer(true);
    Sign().DoInteruption();
    Sign().CloseSignboardPageWithInteraction();
    // Shop's delayed page turn is still pending when Other takes over the shared panel. Other has
    // two pages, so a stray turn would show as index 1. Both pages hold the same words, which is
    // why the index is checked.
    Sign("Other").OpenSignboardPage();
    StepSeconds(2.1f);
    EXPECT_EQ(Panel().CurrentIdx(), 0);
    EXPECT_FALSE(Sign().EnabledInteruption());
    EXPECT_TRUE(Find("PagePanel").IsActive());
    Sign("Other").CloseSignboardPage();

    // Shop has spent the crystals, so they are filled up again; finding all 12 at the end shows
    // that the lesson's point costs nothing.
    SetCrystals(kPrice);
    Sign("Lesson").OpenSignboardPage();
    for (int page = 0; page < 4; ++page) Sign("Lesson").NextSignboardPage();
    Sign("Lesson").DoInteruption();
    // The sign goes while its page turn is pending. The point must be open all the same, and the
    // wait runs past the moment at which the turn would have come.
    Find("Lesson").Destroy();
    StepSeconds(2.1f);
    EXPECT_TRUE(Opened("ST03_FT02"));
    EXPECT_EQ(Crystals(), kPrice);
}

TEST_F(FastTravelSignboardTest, TheLessonAsksNothingOpensOnItsFifthPageAndAlwaysEnds) {
    Sign("Lesson").OpenSignboardPage();
    EXPECT_TRUE(Posted(SystemEventKey::FastTravelTutorialStart));
    Sign("Lesson").NextSignboardPage();
    EXPECT_FALSE(Dialog().IsOpen());
    Sign("Lesson").CloseSignboardPageWithInteraction();
    EXPECT_TRUE(Posted(SystemEventKey::FastTravelTutorialEnd));
    EXPECT_TRUE(Find("Lesson").IsActive());  // a point not yet open keeps its sign

    // Drops the start and end of the first visit, so that the later checks see the second visit
    // alone.
    events.clear();
    Sign("Lesson").OpenSignboardPage();
    for (int page = 0; page < 3; ++page) Sign("Lesson").NextSignboardPage();
    // Three turns lead to index 3, which offers nothing yet; the fourth reaches index 4, the fifth
    // page, where the interruption is armed.
    EXPECT_FALSE(Sign("Lesson").EnabledInteruption());
    Sign("Lesson").NextSignboardPage();
    ASSERT_TRUE(Sign("Lesson").EnabledInteruption());
    Sign("Lesson").DoInteruption();
    StepSeconds(2.1f);
    EXPECT_TRUE(Opened("ST03_FT02"));
    EXPECT_EQ(Words(), "Opened");
    Sign("Lesson").NextSignboardPage();
    Sign("Lesson").CloseSignboardPage();
    // Closing after a purchase does not end the lesson at once: the end event follows within 4
    // seconds, and by then the sign is gone.
    EXPECT_FALSE(Posted(SystemEventKey::FastTravelTutorialEnd));
    EXPECT_TRUE(StepUntil([this] { return Posted(SystemEventKey::FastTravelTutorialEnd); }, 4.0f));
    EXPECT_FALSE(Find("Lesson").IsActive());
}

}  // namespace
