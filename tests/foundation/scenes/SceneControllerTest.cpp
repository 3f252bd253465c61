/*
 * Loads scenes through the SceneController and records each scene's arrival as "+" and departure
 * as "-" in the shared notes, next to the controller's own events. Loading lists goes through a
 * Loading scene and reports progress in a SceneLoadingModel. Single loads and scene changes skip
 * that scene. The rest covers parameters passed between scenes and the back button.
 */
#include "foundation/models/ModelAllocator.h"
#include "foundation/models/SceneLoadingModel.h"
#include "foundation/scenes/SceneController.h"
#include "support/FoundationTest.h"

using namespace engine;
using namespace QZ::System;
using namespace Tuvesk::Vuvorire::Utility;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SceneControllerTest : public FoundationTest {
protected:
    SceneControllerTest() {
        // This scene starts dark and fades in over 0.5 s by itself.
        WriteContent("scenes/Loading.yaml",
                     "[{name: Eye, components: {Camera: , Fade: {_alpha: 1}, SimpleFader: {_fadeTime: 0.5, "
                     "_autoFadeIn: true}}}]");
        WriteContent("scenes/A.yaml", "[{name: InA}]");
        WriteContent("scenes/B.yaml", "[{name: InB}]");
        // The two broken scenes fail at different stages: one isn't valid YAML, the other parses
        // but names an unknown component.
        WriteContent("scenes/Unreadable.yaml", "[{");
        WriteContent("scenes/Unbuildable.yaml", "[{name: X, components: {NoSuchThing: }}]");

        Scenes::Get().OnLoaded.Add([this](Scene& scene, LoadMode) { notes.push_back("+" + scene.Name()); });
        Controller().OnUnload.Add([this](Scene& scene) { notes.push_back("-" + scene.Name()); });
        Controller().OnBeforeUnload.Add(Note("before"));
        Controller().OnLoaded.Add(Note("loaded"));
    }

    static SceneController& Controller() { return *SceneController::Instance(); }

    void LoadList(std::vector<std::string> names) {
        Controller().LoadAddtiveScene(std::move(names), true, nullptr, Note("callback"));
        // Loading spreads over frames, so the helper steps until the controller is idle and fails
        // if that doesn't happen.
        ASSERT_TRUE(StepUntil([] { return !Controller().IsLoading(); }));
    }
};

TEST_F(SceneControllerTest, AListLoadsBehindTheLoadingSceneWithRisingProgress) {
    std::vector<float> progress;
    ModelAllocator::AddListener<SceneLoadingModel>("", &Controller(), [&](ModelBase& model) {
        // Each report, even the final 1, must come while the loading scene is still there to show
        // it.
        EXPECT_TRUE(Scenes::Get().Find("Loading"));
        progress.push_back(static_cast<SceneLoadingModel&>(model).Progress);
    });
    LoadList({"A", "B"});
    // A and B enter after the loading scene has left; the call's own callback comes before the
    // general event.
    EXPECT_THAT(notes, ElementsAre("+Loading", "-Loading", "+A", "+B", "callback", "loaded"));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // Each of the two scenes has half of the range: 0.45 is 0.9 of the first half, and 0.95 is the
    // same point in the second.
    EXPECT_THAT(progress, testing::IsSupersetOf({0.0f, 0.45f, 0.5f, 0.95f, 1.0f}));
}

TEST_F(SceneControllerTest, AnEmptyListStillCompletes) {
    LoadList({});
    EXPECT_THAT(notes, ElementsAre("+Loading", "-Loading", "callback", "loaded"));
    // Without scenes to share the range, progress still has to reach 1.
    EXPECT_EQ(ModelAllocator::GetOrCreateModel<SceneLoadingModel>()->Progress, 1.0f);
}

TEST_F(SceneControllerTest, AMissingOrFaultySceneIsReportedAndEndsTheLoad) {
    for (const std::string name : {"Nowhere", "Unreadable", "Unbuildable"}) {
        LoadList({"A", name});
        // Exactly one error per pass is accepted, although a valid scene, A, comes first in the
        // list.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
        EXPECT_FALSE(Scenes::Get().Find("Loading"));
    }
    EXPECT_THAT(notes, testing::Each(testing::Not(testing::AnyOf("callback", "loaded"))));
}

TEST_F(SceneControllerTest, ASingleLoadCanBeHeldBackAndAChangeWarnsFirst) {
    std::shared_ptr<SceneLoad> held;
    Controller().LoadSceneAsync(
        "A", LoadMode::Additive, [&](const auto& load) { held = load; }, false);
    Step(5);
    ASSERT_TRUE(held);
    EXPECT_FALSE(Scenes::Get().Find("A"));
    held->AllowActivation(true);
    Step();
    Controller().ChangeScene("B");
    Step();
    // The warning comes before A leaves. No "loaded" appears, so that event isn't raised for
    // single loads or changes.
    EXPECT_THAT(notes, ElementsAre("+A", "before", "-A", "+B"));
}

TEST_F(SceneControllerTest, TransitionParametersConvertWhereTheyCan) {
    SceneTransitionParam& bag = Controller().GetSceneTransitionParam();
    bag.SetParam("text", "12");
    bag.SetParam("word", "twelve");
    // A number, but far beyond the range of int, so converting it must fail rather than overflow.
    bag.SetParam("huge", 1e20);
    bag.SetParam("place", kUp);
    int number = -1;
    EXPECT_TRUE(bag.TryGetValue("text", number));
    EXPECT_EQ(number, 12);
    for (const char* name : {"word", "huge", "place", "missing"}) {
        EXPECT_FALSE(bag.TryGetValue(name, number)) << name;
        // A failed read clears the output; after the first failure the 12 from before is gone.
        EXPECT_EQ(number, 0);
    }
    Vec3 place;
    // A vector won't turn into an int but can be read back as its own type.
    EXPECT_TRUE(bag.TryGetValue("place", place));
}

TEST_F(SceneControllerTest, TheBackButtonQuits) {
    Load("[{name: Buttons, components: {SystemButtonManager: }}]");
    Step();
    EXPECT_FALSE(world->IsQuitRequested());
    headset.state.back = true;
    Step();
    EXPECT_TRUE(world->IsQuitRequested());
}

}  // namespace
