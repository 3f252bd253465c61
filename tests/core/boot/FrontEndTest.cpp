/*
 * Drives the splash, terms, opening and title screens as a player would: a scene is opened, the
 * controller is aimed and clicked, and the test waits for the scene that should follow. The save
 * and the user model carry choices from one screen to the next. RestartGame between steps
 * separates what was really stored from what was only held in memory.
 */
#include <cstdlib>

#include "core/progress/UserDataModel.h"
#include "core/save/SaveDataModel.h"
#include "core/story/KamishibaiSystemManager.h"
#include "core/windows/UIWindowController.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

using namespace engine;
using namespace QZ::System;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Plays the shipped screens through the controller.
class FrontEndTest : public GameTest {
protected:
    FrontEndTest() {
        WriteContent("scenes/Empty.yaml", "[]");
        // The locale belongs to the whole process, so it is pinned for the captions read here and
        // removed in the destructor, or it would leak into later tests.
        setenv("LC_ALL", "C", 1);
    }
    ~FrontEndTest() override { unsetenv("LC_ALL"); }

    // The half second lets the change take place before the caller looks for objects or clicks.
    void Open(std::string_view scene) {
        Tuvesk::Vuvorire::Utility::SceneController::Instance()->ChangeScene(scene);
        StepSeconds(0.5f);
    }
    // Stops as soon as the scene is found and gives false when the time is up. A test that expects
    // false therefore runs the full time.
    [[nodiscard]] bool Reaches(std::string_view scene, float seconds = 5.0f) {
        return StepUntil([&] { return Scenes::Get().Find(scene) != nullptr; }, seconds);
    }
    void Click(std::string_view path) {
        // The controller is turned along the line from the eye to the target, so both objects must
        // exist when this is called.
        headset.state.controller = LookRotation(TransformOf(path).Position() - TransformOf("Eye").Position());
        // Released, pressed, released, with two frames each: the leading release makes the press a
        // fresh one, and the trailing one completes the click.
        for (const bool isDown : {false, true, false}) {
            headset.state.click = isDown;
            Step(2);
        }
        StepSeconds(0.3f);
    }
    std::string TextOf(std::string_view path) { return Get<Text>(path).GetText(); }

    static bool IsTutorialDone() { return ModelAllocator::GetOrCreateModel<UserDataModel>()->HasTutorialStageDone; }
    // Leaves a restarted game whose save has the tutorial done. The flag is applied before the
    // save is created, and a frame runs before the restart, so the later tests read it from the
    // save.
    void RestartAfterTheTutorial() {
        const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
        user->HasTutorialStageDone = true;
        user->Apply();
        SaveDataModel::CreateOrLoad();
        Step();
        RestartGame();
    }
};

TEST_F(FrontEndTest, TheFirstStartIsInTheLanguageOfTheDevice) {
    // The cases cover a locale with an encoding, one with a modifier, a bare language and an
    // unsupported one. kok_IN begins with the letters of Korean, so comparing only two letters
    // would choose wrongly; it has to fall back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW.UTF-8", "同意"}, {"de_AT@euro", "Zustimmen"}, {"ja", "同意する"}, {"kok_IN", "Agree"}};
    for (const auto& [locale, caption] : cases) {
        setenv("LC_ALL", locale, 1);
        Open("Splash");
        ASSERT_TRUE(Reaches("Terms"));
        Step();
        EXPECT_EQ(TextOf("Agree/Label"), caption) << locale;
    }
}

TEST_F(FrontEndTest, AgreeingKeepsTheChosenLanguageAndTheTermsAreNotShownAgain) {
    Open("Terms");
    Click("French");
    StepSeconds(1.0f);
    Click("Agree");
    EXPECT_FALSE(Reaches("Attension", 1.0f)) << "the box is not ticked";
    // Clicking the label ticks the box, after which the same Agree button that did nothing before
    // goes on.
    Click("Consent/Label");
    Click("Agree");
    ASSERT_TRUE(Reaches("Attension"));

    RestartGame();
    Open("Splash");
    // Nothing is clicked after the restart, so the splash can only get here by passing over the
    // terms.
    ASSERT_TRUE(Reaches("Attension"));
    Step();
    EXPECT_EQ(TextOf("Start/Label"), "Commencer");
}

TEST_F(FrontEndTest, ALegalTextOpensOverTheAgreementAndClosesAgain) {
    Open("Terms");
    Click("ReadPrivacy");
    EXPECT_FALSE(Find("Box").IsActive());
    EXPECT_EQ(TextOf("LegalBox/Heading"), "Privacy");
    EXPECT_THAT(TextOf("Content/Text"), StartsWith("The game sends nothing"));
    EXPECT_THAT(TextOf("MoreText"), testing::EndsWith("coilreach"));
    Click("Back");
    Click("ReadTerms");
    // Both texts share one LegalBox, so a heading left over from Privacy would show up here.
    EXPECT_EQ(TextOf("LegalBox/Heading"), "Terms of use");
}

TEST_F(FrontEndTest, MissingContentIsReportedAndHoldsTheSplash) {
    // The missing folder goes first in the list, where its absence stops the start. The next test
    // adds the same folder at the end, where it is only reported.
    settings.contentFolders.insert(settings.contentFolders.begin(), folder / "gone");
    RestartGame();
    Open("Splash");
    EXPECT_FALSE(Reaches("Terms"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Initialize failed.")));
}

TEST_F(FrontEndTest, AMissingPatchIsReportedButTheGameGoesOn) {
    settings.contentFolders.push_back(folder / "gone");
    RestartGame();
    Open("Splash");
    EXPECT_TRUE(Reaches("Terms"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("content is missing")));
}

TEST_F(FrontEndTest, TheOpeningCountsAsWatchedOnlyOnceItHasBeenLeft) {
    Open("Opening");
    EXPECT_TRUE(SaveDataModel::GetDefaultModel()->ExistsData());
    RestartGame();
    Open("Opening");
    // The opening was begun before the restart but not left, so it still counts as unwatched,
    // although the save already existed by then.
    EXPECT_FALSE(Find("SkipHint").IsActive());
    ASSERT_TRUE(Reaches("GameSceneWakeup", 60.0f));

    RestartGame();
    Open("Opening");
    EXPECT_TRUE(Find("SkipHint").IsActive());
    // Once watched, the opening leads to the title instead of GameSceneWakeup.
    EXPECT_TRUE(Reaches("Title", 60.0f));
}

TEST_F(FrontEndTest, APictureStoryCanHaveServicesOfItsOwn) {
    Load(R"(
- name: Services
  components:
    KamishibaiSystemManager:
      _soundDataTable: resources/SoundDataSet
      _stringDataTable: tables/StringDataSet
      _licenseDataTable: tables/LicenseDataSet
      _termsDataTable: tables/TermsDataSet
      _privacyDataTable: tables/PrivacyDataSet)");
    const auto services = QZ::Kamishibai::System::KamishibaiSystemManager::Instance();
    EXPECT_EQ(services->String().GetMessage(StringKey::UI_YES), "Yes");
}

TEST_F(FrontEndTest, WithoutASaveTheTitleOffersOnlyANewGameAndAsksNothing) {
    Open("Title");
    Click("Continue");
    EXPECT_FALSE(Reaches("GameSceneWakeup", 2.0f));
    Click("NewGame");
    Click("NewGame");  // an impatient player, who now has a save
    // The window is found from its Yes button upwards. It must stay closed although the second
    // click comes when a save exists, because the new game is already under way.
    EXPECT_FALSE(Find("Yes").GetComponentsInParents<QZ::UI::UIWindowController>().at(0)->IsOpen());
    EXPECT_TRUE(Reaches("GameSceneWakeup"));
    EXPECT_TRUE(SaveDataModel::GetDefaultModel()->ExistsData());
}

TEST_F(FrontEndTest, DecliningToOverwriteKeepsTheSaveAndContinueLeadsHome) {
    RestartAfterTheTutorial();
    Open("Title");
    Click("NewGame");
    Click("No");
    Click("Continue");
    // With the tutorial done, Continue leads to GameScene0; a save that had been overwritten would
    // lead to GameSceneWakeup.
    EXPECT_TRUE(Reaches("GameScene0"));
}

TEST_F(FrontEndTest, OverwritingStartsAfresh) {
    RestartAfterTheTutorial();
    Open("Title");
    Click("NewGame");
    Click("Yes");
    ASSERT_TRUE(Reaches("GameSceneWakeup"));

    // The restart makes Continue work from the stored save, so a tutorial flag that was cleared
    // only in memory would be noticed.
    RestartGame();
    Open("Title");
    Click("Continue");
    EXPECT_TRUE(Reaches("GameSceneWakeup"));
    EXPECT_FALSE(IsTutorialDone());
}

}  // namespace
