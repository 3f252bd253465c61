/*
 * Checks two small props: a trigger that reports hits by objects of one tag, and a stone statue
 * that reacts to puzzle results. The trigger is tried both as a trigger volume that boxes pass
 * through and as a solid floor that a log falls on.
 */
#include "gimmicks/props/SmallProps.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using SmallPropsTest = GameTest;

TEST_F(SmallPropsTest, ADamagedTriggerAnswersOnlyItsWholeTagAndEveryHitOfIt) {
    Load(R"(
- {name: Trap, components: {BoxCollider: {isTrigger: true, size: 2}, DamagedReactionTrigger: {_targetTagName: SnakeNode}}}
- {name: Head, tag: SnakeNode/SnakeHead, position: [0, 0, 20], components: &box {BoxCollider: , Body: {isKinematic: true}}}
- {name: Node, tag: SnakeNode, position: [0, 0, 20], components: *box}
- {name: Floor, position: [0, 0, -20], components: {BoxCollider: {size: [10, 1, 10]}, DamagedReactionTrigger: {_targetTagName: Tree}}}
- {name: Log, tag: Tree, position: [0, 3, -20], components: {BoxCollider: , Body: {mass: 1}}}
)");
    std::vector<std::string> hits;
    Get<QZ::Gimmick::DamagedReactionTrigger>("Trap").OnDamaged.Add([&] { hits.emplace_back("trap"); });
    Get<QZ::Gimmick::DamagedReactionTrigger>("Floor").OnDamaged.Add([&] { hits.emplace_back("floor"); });
    // Stays two frames inside and two frames outside, so that the contact begins and ends and the
    // next pass is a new hit.
    const auto passThrough = [this](std::string_view name) {
        TransformOf(name).SetPosition({0, 0, 0});
        Step(2);
        TransformOf(name).SetPosition({0, 0, 20});
        Step(2);
    };

    passThrough("Head");
    EXPECT_THAT(hits, testing::IsEmpty()) << "a composite tag is not the tag it begins with";
    passThrough("Node");
    passThrough("Node");
    EXPECT_THAT(hits, ElementsAre("trap", "trap"));

    hits.clear();
    StepSeconds(1.5f);  // the log falls on the floor and comes to rest there
    // The log rests on the floor for many frames but counts once, so it is the start of a contact
    // that is reported and not its duration.
    EXPECT_THAT(hits, ElementsAre("floor"));
}

TEST_F(SmallPropsTest, AStoneStatueWaitsForItsPuzzleAsAnyReceiverDoes) {
    // The key and the index list are the same settings that a plain receiver takes.
    Load("- {name: Statue, components: {StoneStatue: {_checkEventId: DOOR_OPEN, _checkIndexList: [0]}}}");
    std::vector<std::string> events;
    auto& statue = Get<StoneStatue>("Statue");
    statue.OnCompleteBeginEvent.Add([&] { events.emplace_back("begin"); });
    statue.OnCompleteEndEvent.Add([&] { events.emplace_back("end"); });
    Step();
    Bus().SendGimmickResult(GimmickEventKey::DOOR_OPEN, 0, true);
    // No frame runs between the posts and the checks, so with no delay set the statue answers
    // within the post itself.
    EXPECT_TRUE(statue.IsComplete());
    Bus().SendGimmickResult(GimmickEventKey::DOOR_OPEN, 0, false);
    EXPECT_THAT(events, ElementsAre("begin", "end"));
}

}  // namespace
