/*
 * Puts a weight on a plant that hides while pressed, takes the weight away without a normal exit,
 * and checks that the plant shows itself again. The hidden and shown events are gathered in one
 * string, so their order and number are checked together.
 */
#include "gimmicks/press/PonPonCollider.h"
#include "support/GameTest.h"

using namespace engine;
using QZ::Gimmick::IBreakable;
using QZ::Gimmick::PonPonCollider;

namespace {

class PonPonColliderTest : public GameTest {
protected:
    void LoadPressedBy(std::string_view weight, std::string_view shape = "SphereCollider: {isTrigger: true}") {
        // Ground and Sensor lie at the plant's own place throughout. As it rises again with both
        // still there, neither counts as a weight.
        Load(fmt::format(R"(
- {{name: Ground, layer: Ground, components: {{BoxCollider: }}}}
- {{name: Sensor, components: {{BoxCollider: {{isTrigger: true}}, Body: {{isKinematic: true}}}}}}
- {{name: Plant, scale: 2, components: {{{}, PonPonCollider: }}}}
- {}
)",
                         shape, weight));
        Get<PonPonCollider>("Plant").OnHidden.Add([this] { events += "hidden "; });
        Get<PonPonCollider>("Plant").OnShown.Add([this] { events += "shown "; });
        StepSeconds(2.5f);
    }

    std::string events;
};

TEST_F(PonPonColliderTest, RisesAtItsNextLookWhenTheWeightWentWithoutAnExit) {
    for (const char* shape : {"SphereCollider: {isTrigger: true, radius: 1.2, center: [0, 1, 0]}",
                              "CapsuleCollider: {isTrigger: true, height: 3, center: [0, 1, 0]}"}) {
        RestartGame();
        events.clear();
        // The plant's scale of 2 matters here: the sphere reaches up to 2 * (1 + 1.2) = 4.4 and
        // the capsule to 2 * (1 + 1.5) = 5. Unscaled they would end at 2.2 and 2.5, far below the
        // rock.
        LoadPressedBy("{name: Rock, position: [0, 4.5, 0], components: {BoxCollider: , Body: {isKinematic: true}}}",
                      shape);
        EXPECT_EQ(events, "hidden ") << shape;
        Find("Rock").SetActive(false);
        StepSeconds(3.0f);
        EXPECT_EQ(events, "hidden shown ") << shape;
    }
}

TEST_F(PonPonColliderTest, RisesAtOnceWhenItsWeightBreaks) {
    LoadPressedBy("{name: Pot, template: templates/items/pot, components: {Body: {isKinematic: true}}}");
    events.clear();
    Get<IBreakable>("Pot").Break();
    // No frame has run since Break, so the plant heard of it directly and did not wait for its
    // next look.
    EXPECT_EQ(events, "shown ");
}

}  // namespace
