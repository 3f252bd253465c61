/*
 * Runs behaviour trees, written as text in the tests, on an object called Imp, and checks the
 * exact order in which their tasks wake, start, tick and end. A probe task writes its hooks to the
 * journal component on its object. A test steps the world, takes the notes gathered so far and
 * compares them with the expected lines. Since taking empties the journal, each comparison covers
 * only what happened after the one before. Further tests cover named events, calls to other
 * objects, shared variables, mistakes in tree files and an animator driven by a tree.
 */
#include "engine/animation/Animator.h"
#include "engine/behavior/Behavior.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

namespace {

/// Where the probes of a test write what happened to them.
class Journal : public Component {
public:
    static void Describe(Schema<Journal>& schema) {
        // Note and Poke differ in that one takes an argument and the other takes none, which the
        // tests of calls rely on. OnPoke gives a scene an event to wire to a tree.
        schema.Event("OnPoke", &Journal::OnPoke).Operation("Note", &Journal::Note).Operation("Poke", &Journal::Poke);
    }

    void Note(const std::string& line) { lines.push_back(line); }
    void Poke() { Note("poked"); }
    // Leaves an empty list behind, so notes are never seen twice.
    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;
    Signal<> OnPoke;
};

/// A task that notes its hooks, runs for `ticks` ticks and then ends with `status`. It can switch its own tree or
/// object off when it ticks.
class Probe : public Task {
public:
    static void Describe(Schema<Probe>& schema) {
        // With only a label given, a probe succeeds on its first tick.
        schema.Required("label", &Probe::_label)
            .Field("ticks", &Probe::_ticks)
            .Field("fails", &Probe::_fails)
            .Field("disables", &Probe::_disables)
            .Field("deactivates", &Probe::_deactivates)
            .Field("holds", &Probe::_holds);
    }

protected:
    void OnAwake() override { Note("awake"); }
    void OnStart() override {
        // Reset on every start and not on waking, because a repeated or restarted task starts
        // again without waking again.
        _ticked = 0;
        Note("start");
    }
    TaskStatus OnUpdate() override {
        // Noted before the switches below, so the tick stands ahead of the end that switching off
        // brings about.
        Note("tick");
        if (_disables) Tree().SetEnabled(false);
        if (_deactivates) GetObject().SetActive(false);
        // Counts the current tick too: with ticks at 2 the first compares 1 < 2 and keeps running,
        // and the second finishes.
        if (++_ticked < _ticks) return TaskStatus::Running;
        return _fails ? TaskStatus::Failure : TaskStatus::Success;
    }
    void OnEnd() override { Note("end"); }

private:
    // Requires a journal on the same object, so each object whose tree has probes needs one.
    void Note(std::string_view hook) { GetObject().RequireComponent<Journal>().Note(_label + ":" + std::string(hook)); }

    std::string _label;
    int _ticks = 1;
    bool _fails = false;
    bool _disables = false;
    bool _deactivates = false;
    // Not read by the probe. It exists so that a tree can bind a variable to a task's field.
    SharedObject _holds;
    int _ticked = 0;
};

class BehaviorTest : public WorldTest {
protected:
    BehaviorTest() {
        // Components and tasks are registered by separate calls, and both have to be known before
        // a scene with a tree is loaded.
        registry.Add<Journal>();
        registry.AddTasks<Probe>();
    }

    /// Places an object that runs `tree` and returns its journal, with the first frame's notes taken.
    Journal& Run(std::string_view tree, std::string_view fields = "") {
        WriteContent("trees/test.yaml", tree);
        // Formatting turns the doubled braces into single ones. The extra fields land right behind
        // the tree's name, so they have to begin with a comma.
        Load(fmt::format(R"(
- name: Imp
  components:
    Journal:
    Behavior: {{tree: trees/test{}}}
  children: [{{name: Den}}, {{name: Rock}}]
)",
                         fields));
        Journal& journal = Get<Journal>("Imp");
        // Loading alone wakes the tasks but must not start them. An empty journal passes as well,
        // which trees without probes depend on.
        EXPECT_THAT(journal.Take(), testing::Each(HasSubstr(":awake")));
        return journal;
    }
    Behavior& Tree() { return Get<Behavior>("Imp"); }
};

// One tree with the number of frames to run, the status it should then have, and the complete
// notes up to that point, in order.
struct CompositeCase {
    const char* tree;
    int frames;
    TaskStatus status;
    Lines notes;
};

TEST_F(BehaviorTest, CompositesRunTheirChildrenAsWritten) {
    // A sequence goes on within the same frame until a child fails, and a selector until one
    // succeeds, so the third probe is never started. A repeat does one round a frame and succeeds
    // after its count even when the child fails. A parallel ticks its children in the order
    // written, and when one fails the others are ended after it.
    const CompositeCase cases[] = {
        {"root: {Sequence: [{Probe: {label: a}}, {Probe: {label: b, fails: true}}, {Probe: {label: c}}]}",
         1,
         TaskStatus::Failure,
         {"a:start", "a:tick", "a:end", "b:start", "b:tick", "b:end"}},
        {"root: {Selector: [{Probe: {label: a, fails: true}}, {Probe: {label: b}}, {Probe: {label: c}}]}",
         1,
         TaskStatus::Success,
         {"a:start", "a:tick", "a:end", "b:start", "b:tick", "b:end"}},
        // The second child fails while the first still runs, which ends it.
        {"root: {Parallel: [{Probe: {label: a, ticks: 5}}, {Probe: {label: b, ticks: 2, fails: true}}]}",
         2,
         TaskStatus::Failure,
         {"a:start", "a:tick", "b:start", "b:tick", "a:tick", "b:tick", "b:end", "a:end"}},
        {"root: {Parallel: [{Probe: {label: a, ticks: 2}}, {Probe: {label: b}}]}",
         2,
         TaskStatus::Success,
         {"a:start", "a:tick", "b:start", "b:tick", "b:end", "a:tick", "a:end"}},
        {"root: {Repeat: {count: 2, do: {Probe: {label: a, fails: true}}}}",
         2,
         TaskStatus::Success,
         {"a:start", "a:tick", "a:end", "a:start", "a:tick", "a:end"}},
        {"root: {Repeat: {untilFailure: true, do: {Probe: {label: a, fails: true}}}}",
         1,
         TaskStatus::Success,
         {"a:start", "a:tick", "a:end"}},
        {"root: {Invert: [{Probe: {label: a}}]}", 1, TaskStatus::Failure, {"a:start", "a:tick", "a:end"}},
        {"root: {Succeed: [{Probe: {label: a, fails: true}}]}", 1, TaskStatus::Success, {"a:start", "a:tick", "a:end"}},
        // Half a second is 30 frames, the first counted.
        {"root: {Sequence: [{Wait: {seconds: 0.5}}, {Probe: {label: a}}]}", 29, TaskStatus::Running, {}},
        {"root: {Sequence: [{Wait: {seconds: 0.5}}, {Probe: {label: a}}]}",
         30,
         TaskStatus::Success,
         {"a:start", "a:tick", "a:end"}},
    };
    for (const CompositeCase& test : cases) {
        SCOPED_TRACE(test.tree);
        // A new world for every row, so no tree or note from the row before is left.
        Restart();
        WriteContent("trees/test.yaml", test.tree);
        // Without restart: false a finished tree would begin again on a later frame.
        Load("[{name: Imp, components: {Journal: , Behavior: {tree: trees/test, restart: false}}}]");
        Journal& journal = Get<Journal>("Imp");
        // Drops the notes about waking, which the expected lines leave out.
        journal.Take();
        Step(test.frames);
        EXPECT_EQ(Get<Behavior>("Imp").Status(), test.status);
        EXPECT_EQ(journal.Take(), test.notes);
    }
}

TEST_F(BehaviorTest, ItTicksOnceAFrameAndBeginsAgainWhenItHasFinished) {
    Journal& journal = Run("root: {Probe: {label: a, ticks: 2}}");
    for (int frame = 1; frame <= 4; ++frame) {
        Step();
        EXPECT_EQ(Tree().TickCount(), frame);
        // A probe of two ticks starts on odd frames and ends on even ones. The tree begins again
        // on the frame after it finished, not in the same one.
        EXPECT_EQ(journal.Take(), frame % 2 == 1 ? (Lines{"a:start", "a:tick"}) : (Lines{"a:tick", "a:end"}));
    }
}

TEST_F(BehaviorTest, DisablingEndsTheRunningTasksAndEnablingWakesThemAgain) {
    Journal& journal = Run("root: {Sequence: [{Probe: {label: a}}, {Probe: {label: b, ticks: 100}}]}");
    // The first frame finishes a and already ticks b, so b alone is running when the tree is
    // switched off.
    Step(3);
    journal.Take();
    Tree().SetEnabled(false);
    EXPECT_FALSE(Tree().IsEnabled());
    // The end comes within the call, with no step. The first task had ended before and must not be
    // ended twice.
    EXPECT_EQ(journal.Take(), (Lines{"b:end"}));
    Step(3);
    EXPECT_EQ(journal.Take(), Lines{});

    Tree().SetEnabled(true);
    Step();
    // The tree does not resume at b: its tasks are woken again and it begins from the root.
    EXPECT_EQ(journal.Take(), (Lines{"a:awake", "b:awake", "a:start", "a:tick", "a:end", "b:start", "b:tick"}));
    // Switching off the whole object must end the running task in the same way as disabling the
    // tree.
    Find("Imp").SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"b:end"}));
}

TEST_F(BehaviorTest, ATaskCanSwitchItsOwnTreeOrObjectOffAndNothingAfterItRuns) {
    for (const char* how : {"disables", "deactivates"}) {
        SCOPED_TRACE(how);
        Restart();
        // The loop's word becomes the name of the probe's field, so one tree text serves for both
        // ways of switching off.
        Journal& journal = Run(fmt::format(
            "root: {{Sequence: [{{Probe: {{label: a, ticks: 3, {}: true}}}}, {{Probe: {{label: b}}}}]}}", how));
        Step();
        // The probe asked for three ticks and reported that it was still running, yet it is ended
        // within its first. The end is noted once and b never starts.
        EXPECT_EQ(journal.Take(), (Lines{"a:start", "a:tick", "a:end"}));
        EXPECT_EQ(Tree().IsActiveAndEnabled(), false);
        Step(3);
        EXPECT_EQ(journal.Take(), Lines{});
    }
}

TEST_F(BehaviorTest, ANamedEventIsHeardOnlyByTasksThatWereWaitingForIt) {
    Journal& journal = Run(R"yaml(
root:
  Sequence:
    - Probe: {label: a}
    - WaitForEvent: {event: Go}
    - Call: {call: "Journal.Note(went)"}
    - SendEvent: {event: Done}
)yaml");
    Tree().SendEvent("Go");  // before anything waits
    Step(3);
    // Nothing after the wait has run, so the event sent too early was not stored for later.
    EXPECT_EQ(journal.Take(), (Lines{"a:start", "a:tick", "a:end"}));
    // An event of another name must not release the wait.
    Tree().SendEvent("Stop");
    Step();
    EXPECT_EQ(journal.Take(), Lines{});
    Tree().SendEvent("Go");
    // A single step passes the wait, makes the call and sends the last event.
    Step();
    EXPECT_EQ(journal.Take(), (Lines{"went"}));
    EXPECT_EQ(Tree().EventCount("Done"), 1);
}

TEST_F(BehaviorTest, AnEventCanBeWiredFromTheScene) {
    WriteContent("trees/test.yaml", "root: {Sequence: [{WaitForEvent: {event: Poked}}, {Probe: {label: a}}]}");
    Load(R"yaml(
- name: Imp
  components: {Journal: , Behavior: {tree: trees/test}}
- name: Stick
  components: {Journal: {OnPoke: "Imp:Behavior.SendEvent(Poked)"}}
)yaml");
    // The tree has to reach its wait before the poke, since an event that nobody waits for is
    // lost.
    Step();
    // The wiring in the scene calls SendEvent on Imp with the fixed text Poked, although OnPoke
    // itself carries no value.
    Get<Journal>("Stick").OnPoke();
    Step();
    // The waking note is still in the journal, so the check looks for the tick among the lines.
    EXPECT_THAT(Get<Journal>("Imp").Take(), testing::Contains("a:tick"));
}

TEST_F(BehaviorTest, ACallGoesToTheObjectInAVariableAndFailsWithoutItOrItsOperation) {
    // The failing rows have one fault each: an operation that wants an argument the call does not
    // give, an operation that does not exist, and a variable that is declared but never set by the
    // scene.
    const std::pair<const char*, TaskStatus> cases[] = {
        {"{on: Whom, operation: Journal.Note}", TaskStatus::Failure},  // it takes an argument
        {"{on: Whom, operation: Journal.Sing}", TaskStatus::Failure},
        {"{on: Nobody, operation: Journal.Poke}", TaskStatus::Failure},
        {"{on: Whom, operation: Journal.Poke}", TaskStatus::Success},
    };
    for (const auto& [call, status] : cases) {
        SCOPED_TRACE(call);
        Restart();
        Run(fmt::format("{{variables: {{Whom: object, Nobody: object}}, root: {{Call: {}}}}}", call),
            ", restart: false, variables: {Whom: Den}");
        // Den has no journal when the scene is loaded. Switching the tree off and on afterwards
        // wakes its tasks again with the journal in place.
        Find("Den").AddComponent<Journal>();
        Tree().SetEnabled(false);
        Tree().SetEnabled(true);
        Step();
        EXPECT_EQ(Tree().Status(), status);
        // Poke leaves one line in the target's journal, so a call that failed must also have left
        // no trace.
        EXPECT_EQ(Get<Journal>("Den").lines.size(), status == TaskStatus::Success ? 1u : 0u);
    }
}

TEST_F(BehaviorTest, SharedVariablesTakeTheScenesValuesAndTasksBindToThem) {
    Run(R"(
variables: {Home: object, Spots: objects, Aim: vector}
root: {Probe: {label: a, holds: Home, ticks: 1000}}
)",
        ", variables: {Home: Den, Spots: [Den, Rock], Aim: [1, 2, 3]}");
    // The scene gives names, and the variable must hold the object itself.
    EXPECT_EQ(Tree().Variable<Ref<Object>>("Home")->Get(), &Find("Den"));
    EXPECT_EQ(Tree().Variable<ObjectList>("Spots")->size(), 2u);
    EXPECT_THAT(*Tree().Variable<Vec3>("Aim"), IsNear({1, 2, 3}));
    // Asking for a variable under the wrong type gives null, not a converted value.
    EXPECT_EQ(Tree().Variable<Vec3>("Home"), nullptr);
}

TEST_F(BehaviorTest, MistakesInATreeNameTheTaskAndTheVariable) {
    // These cover unknown tasks, too many or too few children, and variables that are missing or
    // of the wrong kind. The message must name the task or variable at fault, because a tree can
    // hold many.
    const std::pair<const char*, const char*> cases[] = {
        {"root: {Prod: {label: a}}", "unknown task \"Prod\""},
        {"root: {Invert: [Probe, Probe]}", "Invert takes 1 to 1 children, not 2"},
        {"root: {Probe: {label: a, do: [Probe]}}", "Probe takes no children"},
        {"root: Sequence", "Sequence needs at least 1 child"},
        {"root: {Probe: {label: a, holds: Home}}", "no variable \"Home\""},
        {"{variables: {Home: vector}, root: {Probe: {label: a, holds: Home}}}", "\"Home\" holds no"},
        {"root: {Probe: {}}", "Probe needs \"label\""},
    };
    for (const auto& [tree, problem] : cases) {
        SCOPED_TRACE(tree);
        Restart();
        WriteContent("trees/test.yaml", tree);
        Load("[{name: Imp, components: {Journal: , Behavior: {tree: trees/test}}}]");
        Step();
        // One mistake must give one error, even after a step has passed.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(problem)));
    }
}

TEST_F(BehaviorTest, ATreeSetsAnAnimatorsTrigger) {
    WriteContent("graph.yaml", "{triggers: [Hop], states: {Idle: , Hop: }, transitions: [Idle -> Hop if Hop]}");
    WriteContent("trees/test.yaml", "root: {Sequence: [{Wait: {seconds: 1}}, {SetTrigger: {trigger: Hop}}]}");
    // The animator sits on the child and the tree on the parent, so the trigger has to find its
    // way down.
    Load(R"(
- name: Imp
  components: {Behavior: {tree: trees/test, restart: false}}
  children: [{name: Body, components: {Animator: {graph: graph}}}]
)");
    // A one-second wait takes 60 frames, the first counted, so the graph must still be out of Hop
    // here. Two more frames leave room for the trigger to be set and for the transition to follow.
    Step(60);
    EXPECT_FALSE(Get<Animator>("Body").CurrentState().IsName("Hop"));
    Step(2);
    EXPECT_TRUE(Get<Animator>("Body").CurrentState().IsName("Hop"));
}

}  // namespace
