/*
 * Checks how a sign and the page panel work together: page turns, frames, sounds, read marks,
 * interruptions and the size of the panel. The fixture loads one panel and three signs: Sign with
 * a single page, Blank with none and Villager with three. A sign takes the panel to its own anchor
 * when it opens, so the helpers that read the page tell of the sign in use. The tests turn pages
 * through the sign, and go to the panel for its listeners, its index and the text put in for a
 * placeholder.
 */
#include "core/save/AutoSaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "ui/signs/Signboard.h"
#include "ui/signs/SignboardMasterData.h"
#include "ui/signs/SignboardPageController.h"

using namespace engine;
using namespace QZ::UI;
using testing::ElementsAre;

namespace {

// A pop-up box that is nothing but its open flag. Being a component, it can be named in the scene
// and handed to the panel as its dialog, and a test can open it without any purchase.
class Purchase : public Component, public IPopUpBox {
public:
    void Open() override { _isOpen = true; }
    void Close() override { _isOpen = false; }
    void ForceClose() override { Close(); }
    bool IsOpen() const override { return _isOpen; }

private:
    bool _isOpen = false;
};

class SignboardTest : public GameTest {
protected:
    SignboardTest() {
        // The texts cover one placeholder, two placeholders and none, and the last row has no
        // frame of its own.
        WriteContent("tables/StringDataSet.yaml", R"(
Buffer:
  - {KeyName: HELLO, Texts: Board}
  - {KeyName: UI_YES, Texts: "Calm {X}", Frame: Character}
  - {KeyName: UI_NO, Texts: "{X} and {X}", Frame: Strong}
  - {KeyName: UI_BACK, Texts: Same, Frame: None}
)");
        // Registered before the scene is loaded, because the scene text names Purchase as a
        // component.
        registry.Add<Purchase>();
        RestartGame();
        // The extra sound belongs to Villager's page index 1, its second page. Blank gets no
        // string list at all.
        Load(R"(
- {name: Purchase, components: {Purchase: }}
- {template: templates/signs/page-panel, components: {SignboardPageController: {_fastTravelDialogBoxController: Purchase}}}
- {template: templates/signs/sign, components: {Signboard: {_stringKeyList: [HELLO]}}}
- {template: templates/signs/sign, name: Blank}
- template: templates/signs/villager
  position: [9, 0, 0]
  components: {Signboard: {_stringKeyList: [UI_YES, UI_NO, UI_BACK], _pageChangeSeSetList: [{PageIndex: 1, SoundKey: SE_UI_CASHIER}]}}
)");
        Step(2);
    }

    Signboard& Sign(std::string_view name = "Villager") { return Get<Signboard>(name); }
    SignboardPageController& Panel() { return Get<SignboardPageController>("PagePanel"); }
    std::string Words() { return Get<Text>("Page/Words").GetText(); }
    // A plain pointer that owns nothing, meant just for comparing which sprite is shown.
    const Sprite* Frame() { return Get<Image>("Page/Frame").GetSprite().get(); }
    bool Shows(std::string_view path) { return Find(path).IsActive(); }
    static int Saves() { return QZ::System::AutoSaveManager::Instance()->RequestCount(); }

    /// How many sounds `action` starts.
    int SoundsOf(const Callback& action) {
        // Silence first, so that sounds left from an earlier action are not counted; no frame
        // passes between the action and the count.
        Hub().Sound().StopAllSE();
        action();
        const auto sources = FindComponents<AudioSource>();
        return static_cast<int>(std::ranges::count_if(sources, [](auto& source) { return source->IsPlaying(); }));
    }
};

TEST_F(SignboardTest, PagesThroughItsFramesAndStopsAtTheLast) {
    std::vector<SystemEventKey> events;
    Bus().SystemEventKeyDispatcher.Add([&](SystemEventKey key) { events.push_back(key); });

    Sign().OpenSignboardPage();
    EXPECT_THAT(TransformOf("PagePanel").Position(), IsNear(TransformOf("Villager/PanelAnchor").Position()));
    EXPECT_TRUE(Shows("Page/Next") && !Shows("Page/Close"));
    const Sprite* calm = Frame();

    // The text put in contains the placeholder itself. Each {X} is to be replaced once, giving
    // "{X}5 and {X}5"; a search that looked again at what it had put in would find {X} without
    // end.
    Panel().OverrideText("{X}5");
    Sign().NextSignboardPage();
    EXPECT_EQ(Words(), "{X}5 and {X}5");
    const Sprite* strong = Frame();
    EXPECT_NE(strong, calm);
    StepSeconds(0.6f);
    EXPECT_EQ(Sign().GetAnimator()->GetFloat("TalkBlend"), 1.0f);

    Sign().NextSignboardPage();
    // One turn more than there are pages. It must change nothing and send nothing, which is why
    // the list of events has two TalkNext and not three.
    Sign().NextSignboardPage();
    EXPECT_EQ(Words(), "Same");
    // The third page's frame is None, which keeps the frame of the page before it.
    EXPECT_EQ(Frame(), strong);
    EXPECT_TRUE(Sign().IsLastPage() && !Shows("Page/Next"));

    Get<Button>("Page/Close").Click();
    EXPECT_FALSE(Sign().IsOpen());
    // Closing also frees the panel from the sign, so it is no longer a child of anything.
    EXPECT_EQ(TransformOf("PagePanel").Parent(), nullptr);
    using enum SystemEventKey;
    EXPECT_THAT(events, ElementsAre(TalkStart, TalkNext, TalkNext, TalkEnd));
}

TEST_F(SignboardTest, OnlyCharactersHaveVoicesAndPageSoundsStayWithTheirSign) {
    // Villager starts two sounds on opening where Sign starts one; the difference is the voice.
    // The turn to index 1 adds the page's own sound and makes three.
    EXPECT_EQ(SoundsOf([&] { Sign().OpenSignboardPage(); }), 2);
    EXPECT_EQ(SoundsOf([&] { Sign().NextSignboardPage(); }), 3);
    Sign().CloseSignboardPage();

    // Sign needs a second page to turn to. Its index 1 must stay without the sound that Villager
    // has set for the same index.
    Sign("Sign").UpdateStringKeyList({StringKey::HELLO, StringKey::HELLO});
    EXPECT_EQ(SoundsOf([&] { Sign("Sign").OpenSignboardPage(); }), 1);
    EXPECT_EQ(SoundsOf([&] { Sign("Sign").NextSignboardPage(); }), 1);
}

TEST_F(SignboardTest, OpeningMarksEveryPageReadAndSavesEachOnce) {
    EXPECT_TRUE(Shows("Villager/Marker"));
    const int before = Saves();
    for (int visit = 0; visit < 2; ++visit) {
        Sign().OpenSignboardPage();
        Sign().CloseSignboardPage();
        // The first visit marks three pages, one save each. The second finds them read and adds
        // nothing, so the sum is the same in both rounds.
        EXPECT_EQ(Saves(), before + 3);
    }
    EXPECT_FALSE(Shows("Villager/Marker"));
    EXPECT_TRUE(Shows("Sign/Marker"));

    // HELLO has not been read in this test, so the new list brings the marker back without the
    // sign being opened.
    Sign().UpdateStringKeyList({StringKey::HELLO});
    EXPECT_TRUE(Shows("Villager/Marker"));
}

TEST_F(SignboardTest, AnEmptySignHasNoMarkerAndAClickCanCloseIt) {
    EXPECT_FALSE(Shows("Blank/Marker"));
    Sign("Blank").OpenSignboardPage();
    // With no page to go to, the turn must leave the substitute text and the close button in
    // place, or the player could not get out.
    Sign("Blank").NextSignboardPage();
    EXPECT_EQ(Words(), "There is no text!");
    EXPECT_TRUE(Sign("Blank").IsLastPage());
    EXPECT_TRUE(Shows("Page/Close"));
}

TEST_F(SignboardTest, AnInterruptionSurvivesAForcedCloseAndRunsOnceHoweverOftenArmed) {
    int purchases = 0;
    // Opening a sign also counts as a page change: no page is turned in this test, yet the
    // interruption is armed on each visit.
    Panel().OnPageChange.Add([&] { Sign().EnableInteruption([&] { ++purchases; }); });
    Sign().OpenSignboardPage();
    Sign().CloseSignboardPageWithInteraction();
    EXPECT_TRUE(Sign().EnabledInteruption());

    Sign().OpenSignboardPage();
    StepSeconds(0.3f);
    Get<Button>("Page/Accept").Click();
    // Armed on both visits but run once: arming again replaces the callback and does not add
    // another.
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(Shows("PagePanel"));

    Sign().DisableInteruption();
    // With nothing armed, the old callback must not run again; the panel is left shown, without
    // its accept button.
    Panel().OnInteruption();
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(Shows("PagePanel") && !Shows("Page/Accept"));
}

TEST_F(SignboardTest, AnOpenPurchaseHoldsThePageAndAListenerCanSkipOne) {
    Sign().OpenSignboardPage();
    Get<Purchase>("Purchase").Open();
    Sign().NextSignboardPage();
    EXPECT_EQ(Panel().CurrentIdx(), 0);

    Get<Purchase>("Purchase").Close();
    // The turn goes from index 0 to 1, and the listener moves on to 2 in the middle of it. Words
    // and buttons must then be those of index 2, the last page.
    Panel().OnPageChange.Add([&] { Panel().SetIndex(2); });
    Sign().NextSignboardPage();
    EXPECT_EQ(Words(), "Same");
    EXPECT_TRUE(Shows("Page/Close"));
}

TEST_F(SignboardTest, APageReadFromUpCloseShrinksTowardItsAnchorUntilItFitsTheView) {
    Load("- {name: Eye, tag: MainCamera, position: [0, 3, -12], components: {Camera: }}");
    // The steepest angle, in degrees, at which the eye sees a corner of the page. It is the arc
    // tangent of height over level distance: a corner 3 above the eye and 6 away lies at about
    // 26.6. The search starts at -90, straight down, below any corner in view.
    const auto highest = [this] {
        float highest = -90.0f;
        for (const Vec3& corner : Get<Canvas>("PagePanel/Canvas").ShownCorners()) {
            const Vec3 line = corner - TransformOf("Eye").Position();
            highest = std::max(highest, std::atan2(line.y, std::hypot(line.x, line.z)) * kRadToDeg);
        }
        return highest;
    };
    for (const float distance : {12.0f, 8.0f, 4.0f, 2.0f}) {
        SCOPED_TRACE(distance);
        TransformOf("Eye").SetPosition({0, 3, -distance});
        Sign("Sign").OpenSignboardPage();
        StepSeconds(0.3f);
        EXPECT_LT(highest(), 27.0f) << "above the top of a level view";
        // Full size from a distance of 8 upward and in proportion below it: 12 and 8 give 1, 4
        // gives 0.5 and 2 gives 0.25.
        EXPECT_THAT(TransformOf("PagePanel").WorldScale(), IsNear(Vec3(std::min(distance / 8.0f, 1.0f))));
        Sign("Sign").CloseSignboardPage();
        StepSeconds(0.3f);
    }
}

TEST_F(SignboardTest, TheTableRefusesAnIdItLacks) {
    EXPECT_NE(SignboardMasterData::GetValue(1).Image, nullptr);
    EXPECT_THROW(SignboardMasterData::GetValue(-1), std::out_of_range);
}

}  // namespace
