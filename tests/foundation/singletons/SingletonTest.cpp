/*
 * Contrasts two kinds of singleton component: one exists just when a scene places it, the other is
 * created on first request. Both let the first instance win and remove later ones. The tests
 * change scenes and end the world to see which instances survive, and count wakings to see that an
 * instance is set up once.
 */
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "support/FoundationTest.h"

using namespace engine;

namespace Workshop::Tools {

// Lives in a named namespace so that the created object's name can be checked for the dotted path.
struct Bench : Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<Bench> {};

}  // namespace Workshop::Tools

namespace {

struct Placed : TembrikLibrary::SingletonMonoBehavior<Placed> {
    void OnAwake() override { ++wakings; }

    int wakings = 0;
};

struct Lazy : Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<Lazy> {
    void OnAwake() override { ++wakings; }

    int wakings = 0;
};

// Asks for the lazy singleton during destruction, when none may be created. The expectation sits
// here because it must be checked while the world is being torn down.
struct LateAsker : Component {
    void OnDestroy() override { EXPECT_FALSE(Lazy::Instance()); }
};

class SingletonTest : public FoundationTest {
protected:
    SingletonTest() {
        registry.Add<Placed, Lazy, LateAsker, Workshop::Tools::Bench>();
        WriteContent("scenes/Empty.yaml", "[]");
    }

    void ChangeScene() {
        // The change takes effect in the next frame, hence the step.
        Scenes::Get().Load("Empty");
        Step();
    }
};

TEST_F(SingletonTest, TheFirstPlacedOneWinsAndEndsWithItsScene) {
    EXPECT_FALSE(Placed::Instance());
    Load("[{name: Holder, children: [{name: A, components: {Placed: }}, {name: B, components: {Placed: }}]}]");
    EXPECT_EQ(Placed::Instance(), &Get<Placed>("/A"));
    // The duplicate never gets its OnAwake; its object is gone a frame later.
    EXPECT_EQ(Get<Placed>("B").wakings, 0);
    Step();
    EXPECT_FALSE(FindObject("B"));
    ChangeScene();
    EXPECT_FALSE(Placed::Instance());

    Load("[{name: Kept, components: {Placed: {_isDontDestroy: true}}}]");
    ChangeScene();
    // The flag carries the instance over the scene change without waking it again.
    EXPECT_EQ(Placed::Instance()->wakings, 1);
}

TEST_F(SingletonTest, ALazyOneIsMadeOnceAndAgainOnlyIfDestroyed) {
    EXPECT_FALSE(Lazy::IsValid());
    const Ref<Lazy> first = Lazy::Instance();
    EXPECT_EQ(first->wakings, 1);
    EXPECT_EQ(first->GetObject().Name(), "Lazy");  // declared in no named namespace
    EXPECT_EQ(Workshop::Tools::Bench::Instance()->GetObject().Name(), "Workshop.Tools.Bench");
    // The lazy one outlives the change without any flag, so the one placed next is the duplicate
    // and is removed.
    ChangeScene();
    Load("[{name: Second, components: {Lazy: }}]");
    Step();
    EXPECT_EQ(FindComponents<Lazy>().size(), 1u);

    first->GetObject().Destroy();
    Step();
    EXPECT_FALSE(Lazy::IsValid());
    // Once the instance is destroyed, the next request makes a new one.
    EXPECT_TRUE(Lazy::Instance());
}

TEST_F(SingletonTest, NothingIsCreatedWhileTheWorldEnds) {
    Load("[{name: Asker, components: {LateAsker: }}]");
    // Ends the world, which triggers the check in LateAsker.
    Restart();
}

}  // namespace
