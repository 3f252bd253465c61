/*
 * Checks how scene and template files become objects: overrides on a placed template, many copies
 * from one entry, references between parts, and the error given for each kind of mistake. The
 * fixture registers the test's components and writes a chest template before any scene is loaded,
 * because both are looked up by name during loading. A test then loads a scene and inspects the
 * components or the logged errors.
 */
#include "support/WorldTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

enum class Material { Wood, Iron };

// A plain described value, not a component. It appears as a list element, so that a missing key is
// also tried inside nested data.
struct Notch {
    static void Describe(Schema<Notch>& schema) { schema.Required("angle", &Notch::angle); }

    float angle = 0.0f;
};

class Lid : public Component {
public:
    static void Describe(Schema<Lid>& schema) {
        // The hinge is the only key that a file must give. The others keep the defaults of the
        // fields below, which is why a plain copy has a duration of 0.5.
        schema.Required("hinge", &Lid::hinge)
            .Field("duration", &Lid::duration)
            .Field("material", &Lid::material)
            .Field("notches", &Lid::notches)
            .Field("spare", &Lid::spare)
            .Event("OnMoved", &Lid::OnMoved)
            .Operation("Record", &Lid::Record);
    }

    void Record(float value) { recorded.push_back(value); }

    Ref<Transform> hinge;
    float duration = 0.5f;
    Material material = Material::Wood;
    std::vector<Notch> notches;
    Asset<Template> spare;
    Signal<float> OnMoved;
    std::vector<float> recorded;
};

// Adds nothing of its own: the fields, event and operation described for its base must work under
// this name too, and a search for the base type must find it.
class HeavyLid : public Lid {};

class SceneFileTest : public WorldTest {
protected:
    SceneFileTest() {
        registry.Add<Lid, HeavyLid>();
        // The hinge is named without its path although it sits inside Frame. The event is wired to
        // the lid's own Record, so a copy has to connect to itself and not to another chest.
        WriteContent("chest.yaml", R"(
components:
  HeavyLid: {hinge: Hinge, material: Iron, notches: [{angle: 10}], OnMoved: HeavyLid.Record}
children:
  - {name: Frame, children: [{name: Hinge}]}
)");
    }
};

TEST_F(SceneFileTest, APlacementChangesOnlyItsOwnCopyOfATemplate) {
    Load(R"(
- {name: Plain, template: chest}
- name: Rich
  template: chest
  components:
    HeavyLid: {duration: 2, OnMoved+: [Plain:HeavyLid.Record(7)]}
  overrides:
    Hinge: {position: [0, 1, 0]}
)");
    Lid &plain = Get<Lid>("Plain"), &rich = Get<Lid>("Rich");
    EXPECT_EQ(plain.duration, 0.5f);
    EXPECT_EQ(rich.duration, 2.0f);
    EXPECT_EQ(rich.material, Material::Iron);
    EXPECT_EQ(rich.notches.at(0).angle, 10.0f);
    EXPECT_THAT(plain.hinge->Position(), IsNear(kZero));
    EXPECT_THAT(rich.hinge->Position(), IsNear(kUp));

    // The wiring from the template passes on the 3. The entry added with the plus sign calls the
    // plain chest with its fixed 7. If it replaced the list instead of extending it, the rich
    // chest would record nothing.
    rich.OnMoved(3.0f);
    EXPECT_THAT(rich.recorded, ElementsAre(3.0f));
    EXPECT_THAT(plain.recorded, ElementsAre(7.0f));
}

TEST_F(SceneFileTest, ManyCopiesEachFindTheirOwnParts) {
    Load("[{template: chest, at: [[1, 0, 0], [2, 0, 0, 90, 3]]}]");
    const auto lids = FindComponents<Lid>();
    ASSERT_EQ(lids.size(), 2u);
    // The second copy stands at x = 2, turned by 90 and scaled by 3. One unit forward becomes
    // three units along x, so the point is at 2 + 3 = 5.
    EXPECT_THAT(lids[1]->hinge->TransformPoint(kForward), IsNear({5, 0, 0}));
}

TEST_F(SceneFileTest, EachMistakeIsOneErrorThatSaysWhere) {
    // These two files lead back to themselves, one by including itself as a child and the other
    // through an asset field. Loading either must end in an error, not in endless recursion.
    WriteContent("loop.yaml", "children: [{template: loop}]");
    WriteContent("spare.yaml", "components: {Lid: {hinge: ., spare: spare}}");
    const struct {
        std::string_view rest;
        std::string_view where;
        std::string_view what;
    } kCases[] = {
        {"components: {Lid: [}", "Bad.yaml:2", ""},
        {"postion: [0, 0, 0]", "Bad.yaml:2", "unknown key \"postion\""},
        {"position: [0, 0]", "Bad.yaml:2: Bad:/Box", "expected a list of 3"},
        {"layer: Roof", "Bad.yaml:2: Bad:/Box", "unknown layer"},
        {"components: {Lidd: }", "Bad.yaml:2: Bad:/Box", "unknown component \"Lidd\""},
        {"components: {Lid: }", "Bad.yaml:2: Bad:/Box", "Lid needs \"hinge\""},
        {"components: {Lid: {hinge: Gone}}", "Bad.yaml:2: Bad:/Box: Lid.hinge", "no object \"Gone\""},
        {"components: {Lid: {hinge: ., speed: 1}}", "Bad.yaml:2: Bad:/Box", "no field \"speed\""},
        {"components: {Lid: {hinge: ., duration: nan}}", "Bad:/Box: Lid.duration", "expected a number"},
        {"components: {Lid: {hinge: ., material: Gold}}", "Bad:/Box: Lid.material", "\"Gold\" is no"},
        {"components: {Lid: {hinge: ., notches: [{}]}}", "Bad:/Box: Lid.notches", "needs \"angle\""},
        {"components: {Lid: {hinge: ., OnMoved: Lid.Shut}}", "Bad:/Box: Lid.OnMoved", "no operation \"Shut\""},
        {"components: {Lid: {hinge: ., OnMoved: SetActive}}", "Bad:/Box: Lid.OnMoved", "needs a bool"},
        {"components: {Lid: {hinge: ., spare: ../chest}}", "Bad.yaml:2", "outside the content folder"},
        {"components: {Lid: {hinge: ., spare: spare}}", "spare.yaml:1", "refers to itself"},
        {"template: loop", "loop.yaml:1", "includes itself"},
        {"template: /etc/hosts", "Bad.yaml:2", "outside the content folder"},
    };
    for (const auto& mistake : kCases) {
        SCOPED_TRACE(mistake.rest);
        WriteContent("scenes/Bad.yaml", fmt::format("- name: Box\n  {}\n", mistake.rest));
        // Gives each case a fresh world. Files written earlier are still there afterwards, as the
        // scene is loaded after this.
        Restart();
        Scenes::Get().Load("Bad");
        Step(2);
        // The one-element list means exactly one error, and both the place and the reason must be
        // in it.
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(HasSubstr(std::string(mistake.where)), HasSubstr(std::string(mistake.what)))));
        // The box must not be left behind half built, not even inactive.
        EXPECT_FALSE(FindObject("Box", Inactive::Include));
    }
}

}  // namespace
