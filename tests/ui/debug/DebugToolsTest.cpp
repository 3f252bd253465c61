/*
 * Runs the debug components in small scenes written as text and checks what they do to scene
 * objects, stored options, the shown page or the log. Two fixtures load their scene in the
 * constructor, so their tests begin with a ready one; the other tests load what they need
 * themselves. Components start in the frame after a load, so a Step usually lies between Load and
 * the first action. Objects are looked up by the end of their path and the first match wins, so
 * names within a scene have to stay distinct.
 */
#include <algorithm>
#include <cstdint>

#include "core/player/DebugOption.h"
#include "engine/physics/Body.h"
#include "engine/platform/Keyboard.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/models/OptionPlayerPrefs.h"
#include "snake/routes/RouteThreadPool.h"
#include "support/GameTest.h"
#include "ui/debug/DebugCheck.h"
#include "ui/debug/DebugSignboard.h"
#include "ui/debug/TestScripts.h"
#include "ui/signs/SignboardPageController.h"

using namespace engine;
using namespace QZ::DebugCheck;
using QZ::UI::DebugSignboard;
using QZ::UI::DebugSignboardController;
using QZ::UI::SignboardPageController;

namespace {

class DebugToolsTest : public GameTest {};

TEST_F(DebugToolsTest, TheOldPanelAndLoadButtonAreGoneInTheFrameTheyAreMade) {
    Load(R"(
- {name: Panel, components: {DebugUIController: }}
- {name: Row, children: [{name: Load, components: {DebugLoadButton: {_nextScene: GameScene2}}}]}
)");
    Step();
    // Inactive objects are included in the search, so one that was merely hidden would fail. The
    // load button takes its parent along: Row itself has to be gone, not only Load.
    EXPECT_FALSE(FindObject("Panel", Inactive::Include));
    EXPECT_FALSE(FindObject("Row", Inactive::Include));
    EXPECT_FALSE(Scenes::Get().Find("GameScene2") || Stages().CurrentSceneData());
}

/// A stage's scene with two stage objects under a tagged parent, a loose crate and a fixed post.
class StageObjectToolsTest : public GameTest {
protected:
    // The stage is entered before the scene loads and made ready after it. The scale of 2 on Props
    // shows up a size that is reckoned from 1. Post is kinematic from the start, Jar keeps its
    // renderer one level below the listed objects, and Lamp has the same materials as Jar but lies
    // outside Props.
    StageObjectToolsTest() {
        EnterStage();
        Load(R"(
- {name: Manager, components: {StageObjectManager: {_stageObjecetsParent: Props}}}
- name: Props
  tag: StageObjects
  scale: 2
  children:
    - {name: Crate, components: {BoxCollider: , Body: }}
    - {name: Post, components: {BoxCollider: , Body: {isKinematic: true}}}
    - name: Shelf
      children: [{name: Jar, components: {MeshRenderer: {mesh: Sphere, material: [materials/lit, materials/lit]}}}]
- {name: Hide, components: {Toggle: {isOn: true}, StageObjectToggle: {_itemText: Hide, _stageObjecet: Crate}, Text: }}
- {name: Freeze, components: {Toggle: , ActivateAllRigidbodyToggle: }}
- {name: Size, components: {Slider: {value: 0.5}, StageObjectsScaleSlider: }}
- {name: Fly, components: {Toggle: , UseFlyMode: }}
- {name: Repaint, components: {ShaderReplacement: {_replaceMaterial: materials/held}}}
- {name: Paint, components: {Button: {interactable: true}, MaterialChangeButton: }}
- {name: Lamp, components: {MeshRenderer: {mesh: Cube, material: [materials/lit, materials/lit]}}}
)",
             "StageBench");
        MakeStageReady();
    }
};

TEST_F(StageObjectToolsTest, ListTheStageObjectsAndActOnThem) {
    const StageObjectManager& manager = *StageObjectManager::Instance();
    ASSERT_TRUE(manager.IsInitialized());
    // Only the direct children of Props are listed, in scene order: Jar is missing because it is a
    // child of Shelf.
    std::vector<std::string> names;
    for (const Ref<Object>& object : manager.StageObjectList()) names.push_back(object->Name());
    EXPECT_THAT(names, testing::ElementsAre("Crate", "Post", "Shelf"));

    // A stage object's toggle shows its name, and hides and shows it.
    EXPECT_EQ(Get<Text>("Hide").GetText(), "Crate");
    Get<Toggle>("Hide").SetOn(false);
    EXPECT_FALSE(Find("Crate").IsActiveSelf());
    Get<Toggle>("Hide").SetOn(true);
    EXPECT_TRUE(Find("Crate").IsActiveSelf());

    // Freezing takes only the bodies that were loose, and lets them go again.
    Get<Toggle>("Freeze").SetOn(true);
    EXPECT_TRUE(Get<Body>("Crate").IsKinematic());
    Get<Toggle>("Freeze").SetOn(false);
    EXPECT_FALSE(Get<Body>("Crate").IsKinematic());
    EXPECT_TRUE(Get<Body>("Post").IsKinematic());

    // The slider scales from the size the stage had when it was first moved: 0.5 is that size.
    Get<Slider>("Size").SetValue(1.0f);
    EXPECT_THAT(TransformOf("Props").LocalScale(), IsNear({4, 4, 4}));
    // The first move went from 0.5 to 1 and doubled the starting scale: 2 * 1 / 0.5 = 4. Moving
    // back gives 2 only if the starting scale is remembered; reckoned from the current 4, it would
    // stay 4.
    Get<Slider>("Size").SetValue(0.5f);
    EXPECT_THAT(TransformOf("Props").LocalScale(), IsNear({2, 2, 2}));

    EXPECT_FALSE(DebugOption::UseFlyMode());
    Get<Toggle>("Fly").SetOn(true);
    EXPECT_TRUE(DebugOption::UseFlyMode());

    // The paint button repaints every slot of every renderer below the parent, and nothing else, once.
    const auto held = Resources::Load<Material>("materials/held");
    Get<Button>("Paint").Click();
    EXPECT_THAT(Get<MeshRenderer>("Jar").SharedMaterials(), testing::ElementsAre(held, held));
    EXPECT_NE(Get<MeshRenderer>("Lamp").SharedMaterials().front(), held);
    EXPECT_FALSE(Get<Button>("Paint").IsInteractable());
}

// Each round stores a value, reads the toggle, then flips it and reads the store. For 2 the toggle
// starts off, and switching it on stores 1; for 1 it starts on, and switching it off stores 0.
TEST_F(DebugToolsTest, TheInterruptionToggleStartsOnOnlyForAStoredOne) {
    for (const auto& [stored, on] : {std::pair{1, true}, {2, false}, {0, false}}) {
        DebugOption::SaveNeedsInterruptionPoint(stored);
        Load("- {name: Switch, components: {Toggle: , UseInterruptionPoint: }}");
        // No frame is stepped after Load, so the toggle must have its stored state as soon as it
        // is created and enabled.
        EXPECT_EQ(Get<Toggle>("Switch").IsOn(), on) << stored;
        Get<Toggle>("Switch").SetOn(!on);
        EXPECT_EQ(DebugOption::LoadNeedsInterruptionPoint(), on ? 0 : 1);
        Find("Switch").Destroy();
        Step();
    }
}

class DebugSignboardTest : public GameTest {
protected:
    DebugSignboardTest() {
        Load(R"(
- {template: templates/signs/page-panel}
- {name: Sign, template: templates/signs/debug-sign}
- name: Buttons
  components:
    DebugSignboardController:
      {_signboard: Sign, _japanButton: Ja, _englishButton: En, _koreanButton: Ko, _chineseButton: Zh,
       _frenchButton: Fr, _italianButton: It, _germanButton: De, _spanishButton: Es, _nextButton: Forward, _backButton: Backward}
  children:
    - {name: Ja, components: {Button: {interactable: true}}}
    - {name: En, components: {Button: {interactable: true}}}
    - {name: Ko, components: {Button: {interactable: true}}}
    - {name: Zh, components: {Button: {interactable: true}}}
    - {name: Fr, components: {Button: {interactable: true}}}
    - {name: It, components: {Button: {interactable: true}}}
    - {name: De, components: {Button: {interactable: true}}}
    - {name: Es, components: {Button: {interactable: true}}}
    - {name: Forward, components: {Button: {interactable: true}}}
    - {name: Backward, components: {Button: {interactable: true}}}
)");
        Step(2);
        // Fills the sign once, after two frames in which its components start. The paging test
        // counts on this single filling: one page for each key.
        Sign().Initialize();
    }

    DebugSignboard& Sign() { return Get<DebugSignboard>("Sign"); }
    SignboardPageController& Panel() { return Get<SignboardPageController>("PagePanel"); }
    std::string Words() { return Get<Text>("Page/Words").GetText(); }
    void Press(std::string_view button) { Get<Button>(button).Click(); }
    /// Every key but `NoSet`, by its value read unsigned.
    static std::vector<StringKey> SortedKeys() {
        std::vector<StringKey> keys;
        for (const EnumMember& member : EnumMembers<StringKey>())
            if (static_cast<StringKey>(member.value) != StringKey::NoSet)
                keys.push_back(static_cast<StringKey>(member.value));
        // The cast decides where a negative value lands: -1 reads as 4294967295 and sorts last
        // instead of first.
        std::ranges::sort(keys, {}, [](StringKey key) { return static_cast<std::uint32_t>(key); });
        return keys;
    }
};

TEST_F(DebugSignboardTest, PagesThroughEveryTextInKeyOrderAndEachInitialisationAppendsThemAgain) {
    const std::vector<StringKey> keys = SortedKeys();
    ASSERT_GT(keys.size(), 100u);
    const StringKey smallest = keys.front();

    Sign().OpenSignboardPage();
    EXPECT_EQ(Words(), StringManager::ReplaceSpecialChar(Hub().String().GetMessage(smallest)));
    // The first page is showing already, so counting starts at 1 and N keys take N - 1 presses.
    // The limit ends the loop if no page ever reports itself as the last.
    int pages = 1;
    while (!Panel().IsLastPage() && pages < 10000) {
        Press("Forward");
        ++pages;
    }
    EXPECT_EQ(pages, static_cast<int>(keys.size()));
    const std::string last = Words();
    Press("Forward");
    EXPECT_EQ(Words(), last);
    Sign().CloseSignboardPage();

    Sign().Initialize();
    Sign().OpenSignboardPage();
    // The second filling makes 2N pages. Index N - 1 ends the first round, and the page after it
    // shows the smallest key again. Had the pages been replaced, N - 1 would be the last page.
    Panel().SetIndex(static_cast<int>(keys.size()) - 1);
    Panel().Next();
    EXPECT_FALSE(Panel().IsLastPage());
    EXPECT_EQ(Words(), StringManager::ReplaceSpecialChar(Hub().String().GetMessage(smallest)));
}

TEST_F(DebugSignboardTest, BackStopsAtTheFirstPageAndALanguageReopensOnTheSamePage) {
    Sign().OpenSignboardPage();
    Press("Backward");
    EXPECT_EQ(Panel().CurrentIdx(), 0);
    // Six steps forward from page 0 and one back give page 5, so a language change that reopened
    // at the first page would be noticed.
    for (int page = 0; page < 6; ++page) Press("Forward");
    Press("Backward");
    ASSERT_EQ(Panel().CurrentIdx(), 5);

    const std::string english = Words();
    Press("De");
    // Page 5 shows the key at index 5 of the sorted list. The two texts must differ, or a page
    // left in English would pass the check below.
    const std::string german = Hub().String().GetMessageOriginal(SortedKeys()[5], Language::German);
    EXPECT_NE(german, english);
    EXPECT_EQ(QZ::System::OptionPlayerPrefs::Load(QZ::System::OptionPlayerPrefs::LANGUAGE_OPTION_KEY, -1),
              static_cast<int>(Language::German));
    EXPECT_TRUE(Sign().IsOpen());
    EXPECT_EQ(Panel().CurrentIdx(), 5);
    EXPECT_EQ(Words(), StringManager::ReplaceSpecialChar(german));
    Press("En");
    EXPECT_EQ(Words(), english);

    // A language that is not among the eight stores Japanese.
    Get<DebugSignboardController>("Buttons").ChangeLanguage(Language::Max);
    EXPECT_EQ(StringManager::SelectedLanguage(), Language::Japanease);
}

TEST_F(DebugToolsTest, ASwitchTurnsOnceAboutItsAxis) {
    Load("- {name: Door, position: [1, 0, 0], components: {SwitchTest: {_axis: [0, 0, 0]}}}");
    Step();
    Get<SwitchTest>("Door").Open();
    StepSeconds(4.0f);
    // The position shows the turn, since the door swings round the origin at a distance of 1. Its
    // distance and height stay the same, and a quarter of that circle has a chord of 2 * sin(45
    // degrees) = 1.414. The tolerance of 0.05 lets the angle be off by about 4 degrees.
    const Vec3 turned = TransformOf("Door").Position();
    EXPECT_NEAR(Length(turned), 1.0f, 1e-4f);
    EXPECT_NEAR(turned.y, 0.0f, 1e-4f);
    EXPECT_NEAR(Distance(turned, {1, 0, 0}), 2.0f * std::sin(45.0f * kDegToRad), 0.05f);  // about 90 degrees
    Get<SwitchTest>("Door").Open();
    StepSeconds(1.0f);
    EXPECT_THAT(TransformOf("Door").Position(), IsNear(turned));
}

TEST_F(DebugToolsTest, AnEmitterMakesAShownCopyOnItsKeyAndItsOperation) {
    WriteContent("templates/sinker.yaml", "name: Sinker\nactive: false\n");
    Load("- {name: Emitter, components: {WeightEmitter: {_template: templates/sinker}}}");
    Step();
    Keyboard::Get().Press('a');
    Step();
    Get<WeightEmitter>("Emitter").Emit();
    std::vector<Ref<Object>> copies;
    // The roots of each loaded scene are searched, as Find would return one match only and the
    // number matters: one copy for the key, one for the call.
    for (const std::unique_ptr<Scene>& scene : Scenes::Get().Loaded()) {
        for (Transform* root : scene->Roots())
            if (root->GetObject().Name() == "Sinker") copies.emplace_back(&root->GetObject());
    }
    ASSERT_EQ(copies.size(), 2u);
    for (const Ref<Object>& copy : copies) EXPECT_TRUE(copy->IsActive());
}

TEST_F(DebugToolsTest, PoolTasksAddToTheLengthEvenWhenTheirComponentIsGone) {
    Load("- {name: Tasks, components: {ThreadPoolTest: }}\n- {name: Gone, components: {ThreadPoolTest: }}");
    Step();
    ThreadPoolTest& tasks = Get<ThreadPoolTest>("Tasks");
    for (int press = 0; press < 3; ++press) {
        Keyboard::Get().Press('t');
        Step();
    }
    // The component is destroyed while its task may still be waiting or asleep, and the task has
    // to finish without it.
    Get<ThreadPoolTest>("Gone").AddTask();
    Find("Gone").Destroy();
    Step();
    EXPECT_EQ(tasks.Length(), 0.0f);
    QZ::RouteThreadPool::Stop();  // waits for the sleeps to end
    EXPECT_EQ(tasks.Length(), 15.0f);
}

TEST_F(DebugToolsTest, TheModelTestHoldsTheStoredModelItselfAndDropsItsFirstListener) {
    Load("- {name: Models, components: {ModelTest: }}");
    Step();
    ModelTest& models = Get<ModelTest>("Models");
    // The log switch outlives this test, so its earlier state is kept here and put back before the
    // check.
    const bool logging = Log::IsEnabled();
    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    models.Write();
    models.Write();
    models.ChangeInPlace();
    models.LogRaw();
    const std::string logged = testing::internal::GetCapturedStderr();
    Log::SetEnabled(logging);
    // Two calls of Write give two Count lines but one Age line, so the listener behind the Age
    // line is heard only once. The raw lines show the 250 and avenu that were set in place; a
    // separate stored copy would still hold 120 and street.
    EXPECT_EQ(logged,
              "Age: 20, Name: hoge\n"
              "Count: 120, Address: street\n"
              "Count: 120, Address: street\n"
              "Count: 250, Address: avenu\n"
              "Raw count: 250\n"
              "Raw address: avenu\n");
}

TEST_F(DebugToolsTest, AFlashLeavesTheOverlayAsItWasToggled) {
    WriteContent("materials/glow.yaml", "shader: Lit\n_Color: [1, 1, 0, 1]\n");
    Load("- {name: Beacon, components: {MeshRenderer: {mesh: Cube}, FlashTest: {_material: materials/glow}}}");
    Step();
    FlashTest& flash = Get<FlashTest>("Beacon");
    const auto& renderer = Get<MeshRenderer>("Beacon");
    flash.Flash();
    Step();
    EXPECT_EQ(renderer.SharedMaterials().size(), 2u);
    StepSeconds(1.5f);
    EXPECT_EQ(renderer.SharedMaterials().size(), 1u);
    flash.ToggleMaterial();
    ASSERT_EQ(renderer.SharedMaterials().size(), 2u);
    // The overlay follows the cube's own material, at index 1. Its file gives it an alpha of 1, so
    // the 0 is what the flash left.
    EXPECT_EQ(renderer.SharedMaterials()[1]->GetColor().a, 0.0f);  // faded out, and left so
    // This time the overlay was toggled on beforehand, so the end of the flash must not take it
    // away.
    flash.Flash();
    StepSeconds(1.5f);
    EXPECT_TRUE(flash.IsAdded());
    flash.ToggleMaterial();
    EXPECT_EQ(renderer.SharedMaterials().size(), 1u);
}

}  // namespace
