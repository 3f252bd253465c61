/*
 * Follows objects and components from loading to destruction by the order in which their callbacks
 * run. Witness components write lines into one shared journal, which a test empties and compares
 * after each phase. Signals wired in the scene text make witnesses change the world from inside a
 * callback. Much is put off until a frame runs, so a Step usually stands between an action and its
 * effect. Errors are gathered apart from the journal.
 */
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

// Leaves the journal empty, so the next look shows what has happened since this one.
std::vector<std::string> TakeJournal() {
    return std::exchange(Service<Journal>().lines, {});
}

// Not a component itself; it lets the tests find and refer to a component by an interface.
class ISpeaker {
public:
    virtual ~ISpeaker() = default;
    virtual void Say(const std::string& word) = 0;
};

/// Writes each of its callbacks into the journal, and can be wired to act in some.
class Witness : public Component, public ISpeaker {
public:
    // The names given here are those the scene texts use, as in "Created: Witness.Vanish".
    static void Describe(Schema<Witness>& schema) {
        schema.Field("ticks", &Witness::_ticks)
            .Field("other", &Witness::other)
            .Event("Created", &Witness::Created)
            .Event("Updated", &Witness::Updated)
            .Operation("Vanish", &Witness::Vanish)
            .Operation("Fail", &Witness::Fail);
    }

    void Say(const std::string& word) override { Service<Journal>().lines.push_back(GetObject().Name() + " " + word); }
    void Vanish() { GetObject().Destroy(); }
    void Fail() { throw std::runtime_error("broken"); }

    Ref<Witness> other;
    Signal<> Created;
    Signal<> Updated;
    Signal<> Destroyed;

private:
    void OnCreate() override {
        // Written before the signal, so that lines caused by its listeners come after this one.
        Say("create");
        Created();
    }
    void OnEnable() override { Say("enable"); }
    void Start() override { Say("start"); }
    void PhysicsUpdate() override { SayTick("physics"); }
    void Update() override {
        SayTick("update");
        Updated();
    }
    void LateUpdate() override { SayTick("late"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override {
        Say("destroy");
        Destroyed();
    }

    void SayTick(const std::string& word) {
        // Off by default, which keeps the lines of every frame out of tests about creation and
        // destruction.
        if (_ticks) Say(word);
    }

    bool _ticks = false;
};

/// Looks for its own class as soon as it is created, as a singleton that is asked for then does.
class Seeker : public Component {
public:
    static void Describe(Schema<Seeker>&) {}

    bool hasFoundItself = false;

private:
    // The search runs while the component is still being created, so it must already be listed
    // under its class by then.
    void OnCreate() override {
        hasFoundItself =
            std::ranges::any_of(FindComponents<Seeker>(), [this](const Ref<Seeker>& found) { return found == this; });
    }
};

class LifecycleTest : public WorldTest {
protected:
    LifecycleTest() { registry.Add<Witness, Seeker>(); }
};

TEST_F(LifecycleTest, ASceneIsCreatedThenAnnouncedThenStartedThenTicked) {
    WriteContent("scenes/Cave.yaml", R"(
- {name: A, components: {Witness: {ticks: true}}, children: [{name: Off, active: false, components: {Witness: }}]}
- {name: B, components: {Witness: {enabled: false}}}
)");
    Scenes::Get().OnLoaded.Add([](Scene& scene, LoadMode) { Service<Journal>().lines.push_back(scene.Name()); });
    Scenes::Get().Load("Cave");
    // Load only asks for the scene; it comes in with the next frame.
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Step();
    // Off is inactive and is not even created. B's component is disabled, so it is created but
    // neither enabled nor started. The scene is announced after the creations and before the first
    // start.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A create", "A enable", "B create", "Cave", "A start", "A physics", "A update", "A late"));
}

TEST_F(LifecycleTest, CreationAndStartHappenOnceButEnablingEachTime) {
    Load("[{name: Root, active: false, children: [{name: A, components: {Witness: }}]}]");
    for (const bool active : {true, false, true}) {
        Find("Root").SetActive(active);
        Step();
    }
    // The first round gives create, enable and start, the second disable, and the third just
    // enable.
    EXPECT_THAT(TakeJournal(), ElementsAre("A create", "A enable", "A start", "A disable", "A enable"));
}

TEST_F(LifecycleTest, ActivationIsReentrant) {
    Load(R"(
- name: Root
  children:
    - {name: A, components: {Witness: {Created: [C:SetActive(true), B:SetActive(false)]}}}
    - {name: B, components: {Witness: }}
    - {name: C, active: false, components: {Witness: }}
)");
    // A's creation switches C on at once, so C's lines come before A is enabled. It also switches
    // B off before B's turn, so B is never created.
    EXPECT_THAT(TakeJournal(), ElementsAre("A create", "C create", "C enable", "A enable"));
}

TEST_F(LifecycleTest, DestructionIsDeferredTakesTheSubtreeAndEmptiesReferences) {
    Load("[{name: Root, children: [{name: A, components: {Witness: }}]}]");
    Step();
    TakeJournal();
    // Held by the interface, this reference must still notice the end of the component behind it.
    const Ref<ISpeaker> speaker = Find("A").GetComponent<ISpeaker>();
    Find("Root").Destroy();
    Find("Root").Destroy();
    // Asking twice, or for a child with a delay, must neither repeat the callbacks nor put off the
    // parent's destruction.
    Find("A").Destroy(10.0f);
    // Until the frame ends the object is still there and can be used.
    EXPECT_TRUE(speaker);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "A destroy"));
    EXPECT_FALSE(speaker);
    // Use of an emptied reference throws instead of reaching into a destroyed object.
    EXPECT_THROW(speaker->Say("hello"), std::logic_error);
}

TEST_F(LifecycleTest, ADelayedDestructionComesAtTheEndOfTheFrameInWhichItsTimeHasPassed) {
    Load(R"(
- {name: Asker, components: {Witness: {Updated: Witness.Vanish}}}
- {name: Between}
- {name: InUpdate}
- {name: InPass}
)");
    constexpr float kDelay = 1.0f;  // sixty frames, whose lengths do not add up to it exactly
    // Asker destroys itself in its first update, so each of these requests is made once: this one
    // during the update, the next while destruction is being carried out.
    Get<Witness>("Asker").Updated.Add([] { FindObject("InUpdate")->Destroy(kDelay); });
    Get<Witness>("Asker").Destroyed.Add([] { FindObject("InPass")->Destroy(kDelay); });
    Find("Between").Destroy(kDelay);
    const auto left = [] {
        std::string names;
        for (const char* name : {"Between", "InUpdate", "InPass"}) names += FindObject(name) ? name : "";
        return names;
    };

    // The other two are asked for in the first frame, whichever part of it: a frame after the one between frames.
    Step(59);
    EXPECT_EQ(left(), "BetweenInUpdateInPass");
    Step();
    EXPECT_EQ(left(), "InUpdateInPass");
    Step();
    EXPECT_EQ(left(), "");
}

TEST_F(LifecycleTest, AnObjectDestroyedInItsCreationNeverStarts) {
    Load("[{name: A, components: {Witness: {Created: Witness.Vanish}}}]");
    Step(2);
    // Destroyed before it was enabled, it gets no enable, start or disable, but the creation is
    // still matched by a destroy.
    EXPECT_THAT(TakeJournal(), ElementsAre("A create", "A destroy"));
}

TEST_F(LifecycleTest, AComponentFindsItselfByClassInItsCreation) {
    WriteContent("templates/seeker.yaml", "components: {Seeker: }");
    Load("[{name: Placed, components: {Seeker: }}]");
    // A copy of a template is created by another route than a loaded scene, so both are tried.
    const Object& copy = Instantiate(*Resources::Load<Template>("templates/seeker"));
    EXPECT_TRUE(Get<Seeker>("Placed").hasFoundItself);
    EXPECT_TRUE(copy.GetComponent<Seeker>()->hasFoundItself);
}

TEST_F(LifecycleTest, AFailureIsReportedAndTheFrameGoesOn) {
    Load(
        "[{name: A, components: {Witness: {Updated: Witness.Fail}}}, {name: B, components: {Witness: {ticks: true}}}]");
    Step();
    // A fails in its update before B's turn, and B must still get its own.
    EXPECT_THAT(TakeJournal(), testing::Contains("B update"));
    // The message gives the scene, the object's path, the component and what was thrown.
    EXPECT_THAT(TakeErrors(), ElementsAre("Test:/A: Witness: broken"));
}

TEST_F(LifecycleTest, ACopyIsCreatedInPlaceWithItsReferencesRemapped) {
    WriteContent("templates/pair.yaml", R"(
components: {Witness: {other: Inner, Created: Inner:SetActive(true)}}
children: [{name: Inner, active: false, components: {Witness: {other: $}}}]
)");
    Load("[{name: Holder, position: [1, 0, 0]}]");
    Object& copy =
        Instantiate(*Resources::Load<Template>("templates/pair"), {0, 2, 0}, kIdentity, &TransformOf("Holder"));
    // The copy's own signal switches its Inner on, so Inner is created and enabled before the copy
    // is enabled.
    EXPECT_THAT(TakeJournal(), ElementsAre("pair create", "Inner create", "Inner enable", "pair enable"));
    // The position asked for is in world space: x = 0 under a parent at x = 1 is -1 locally.
    EXPECT_THAT(copy.GetTransform().LocalPosition(), IsNear({-1, 2, 0}));
    // From the copy to its Inner and back by "$" must end at the copy, not at the template.
    EXPECT_EQ(&copy.GetComponent<Witness>()->other->other->GetObject(), &copy);
}

TEST_F(LifecycleTest, HeldLoadsWaitWhileOtherScenesComeAndGo) {
    for (const char* name : {"A", "B", "C"}) {
        WriteContent(fmt::format("scenes/{}.yaml", name), fmt::format("[{{name: In{}}}]", name));
    }
    Load("[{name: Old}, {name: Keeper}]");
    Scenes::Get().KeepAcrossLoads(Find("Keeper"));
    const auto heldA = Scenes::Get().Load("A", LoadMode::Additive);
    const auto heldC = Scenes::Get().Load("C", LoadMode::Additive);
    // Both are held before any frame has run, so neither can come in first.
    for (const auto& held : {heldA, heldC}) held->AllowActivation(false);
    // Asked for last and not additive, B must pass the two held loads and replace Old. Keeper was
    // marked to stay.
    Scenes::Get().Load("B");
    Step(2);
    EXPECT_EQ(heldA->Progress(), SceneLoad::kHeldProgress);
    EXPECT_EQ(heldC->Progress(), SceneLoad::kHeldProgress);
    EXPECT_TRUE(FindObject("InB") && FindObject("Keeper") && !FindObject("Old") && !FindObject("InA") &&
                !FindObject("InC"));

    // Released out of the order in which they were asked for.
    heldC->AllowActivation(true);
    Scenes::Get().Unload("B");
    Step();
    EXPECT_TRUE(heldC->IsDone() && FindObject("InC") && !FindObject("InB"));
    // Releasing C must not let A through, although A was asked for earlier.
    EXPECT_EQ(heldA->Progress(), SceneLoad::kHeldProgress);
    EXPECT_FALSE(FindObject("InA"));

    heldA->AllowActivation(true);
    Step();
    EXPECT_TRUE(heldA->IsDone() && FindObject("InA") && FindObject("InC"));
}

TEST_F(LifecycleTest, AMissingSceneIsReportedAndLeavesTheOldOne) {
    Load("[{name: Old}]");
    const auto load = Scenes::Get().Load("Nowhere");
    Step(2);
    // The old scene goes only once the new one can be read, so a wrong name does not leave an
    // empty world.
    EXPECT_TRUE(load->HasFailed() && FindObject("Old"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Nowhere.yaml: does not exist")));
}

TEST_F(LifecycleTest, SignalsCallASnapshotAndForgetDestroyedOwners) {
    Load("[{name: A, components: {Witness: }}, {name: B, components: {Witness: }}]");
    Step();
    TakeJournal();
    Witness *a = &Get<Witness>("A"), *b = &Get<Witness>("B");
    Signal<const std::string&> signal;
    // Takes out one entry for `a` in the middle of a call, while two of them are listed.
    signal.Add([&] { signal.Remove(a, &Witness::Say); });
    signal.Add(a, &Witness::Say);
    signal.Add(b, &Witness::Say);
    signal.Add(a, &Witness::Say);

    signal("1");
    signal("2");
    // The first call goes through the list as it was, so both entries of `a` still speak. One is
    // gone by the second call; since A comes before B there, it was the later one. That call
    // removes the other.
    EXPECT_THAT(TakeJournal(), ElementsAre("A 1", "B 1", "A 1", "A 2", "B 2"));
    b->Vanish();
    Step();
    TakeJournal();
    // No entry for `a` is left, and `b` has been destroyed, so its entry is passed over.
    signal("3");
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndSurvivesZeroScale) {
    Load(R"(
- {name: Parent, position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}
- {name: Flat, scale: 0}
- {name: Child, position: [5, 2, 3], rotation: [30, 0, 0]}
)");
    Transform& child = TransformOf("Child");
    child.SetParent(&TransformOf("Parent"));
    // The child is 4 along the world's x from its parent. The quarter turn makes that the parent's
    // z, and the scale of 2 halves it to 2.
    EXPECT_THAT(child.LocalPosition(), IsNear({0, 0, 2}));
    EXPECT_THAT(child.WorldScale(), IsNear(kOne));
    EXPECT_THAT(child.Rotation(), IsTurnedLike(Euler(30, 0, 0)));

    child.SetParent(&TransformOf("Flat"));
    // Under a scale of zero no local position can give the one asked for, and dividing by it would
    // give infinities. With NAN on top, the result must still be finite numbers.
    child.SetPosition({NAN, 0, 0});
    EXPECT_TRUE(IsFinite(child.Position()) && IsFinite(child.LocalScale()));
    // Errors from the calls above are dropped without a check.
    TakeErrors();
}

}  // namespace
