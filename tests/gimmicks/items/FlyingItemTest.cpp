/*
 * Watches single items and batches fly to the snake. An item rises, floats and then moves, and it
 * is destroyed on arrival, so an empty reference marks the end of a flight. The manager's kind
 * decides how long the items of a batch float. A fruit sets off when it is pulled from its tree,
 * without a call to `StartFly`.
 */
#include "engine/physics/Collider.h"
#include "gimmicks/items/FlyingItem.h"
#include "gimmicks/items/FlyingItemManager.h"
#include "support/LiveSnakeTest.h"

using namespace engine;
using namespace QZ;
using Status = FlyingItem::Status;

namespace {

using FlyingItemTest = LiveSnakeTest;

TEST_F(FlyingItemTest, ManagerReleasesABatchInItsKindsRhythm) {
    const std::pair<const char*, std::array<float, 3>> cases[] = {
        {"Default", {1, 0, 0}}, {"SameTime", {1, 1, 1}}, {"SlideTime", {1, 2, 3}}};
    Begin("- {name: Nothing}");
    for (const auto& [kind, waits] : cases) {
        SCOPED_TRACE(kind);
        // The manager is reached through a single instance, so the old one has to go before the
        // scene brings one of the next kind.
        FlyingItemManager::Instance()->GetObject().Destroy();
        Step();
        Load(fmt::format(R"(
- {{name: Queue, components: {{FlyingItemManager: {{_kind: {}}}}}}}
- {{name: A, position: [0, 1, 9], components: &item {{FlyingItem: {{_delayMoveUp: 0}}}}}}
- {{name: B, position: [2, 1, 9], components: *item}}
- {{name: C, position: [4, 1, 9], components: *item}})",
                         kind),
             kind);
        const auto items = FindComponents<FlyingItem>();
        // Measuring starts when the first item floats; with no delay before moving up, the three
        // get there together.
        ASSERT_TRUE(StepUntil([&] { return items[0]->IsReadyMoveToSnake(); }));

        std::array<float, 3> floated{};
        // Besides telling whether all are gone, the condition gathers time: at each check it adds
        // the step's length to the items that are floating. For `SlideTime` this comes to about 1,
        // 2 and 3 seconds.
        const auto haveAllArrived = [&] {
            for (std::size_t index = 0; index < items.size(); ++index) {
                if (items[index] && items[index]->IsReadyMoveToSnake()) floated[index] += Time::Delta();
            }
            return !items[0] && !items[1] && !items[2];
        };
        ASSERT_TRUE(StepUntil(haveAllArrived));
        EXPECT_THAT(floated, testing::Pointwise(testing::FloatNear(0.06f), waits));
    }
}

TEST_F(FlyingItemTest, ItemWaitsForItsStartAndEndsInTheSnake) {
    Begin("- {name: Item, position: [0, 1, 9], components: {FlyingItem: }}");
    const Ref<FlyingItem> item = &Get<FlyingItem>("Item");
    EXPECT_EQ(item->GetStatus(), Status::Idle);

    std::vector<Vec3> arrivals;
    // The position is taken inside the event, because the item no longer exists once the wait
    // ends.
    item->OnFlyingCompleted.Add([&] { arrivals.push_back(item->GetTransform().Position()); });
    item->StartFly(0.5f);
    ASSERT_TRUE(StepUntil([&] { return !item; }));
    // A single element also means that the event came only once.
    EXPECT_THAT(arrivals, testing::ElementsAre(IsNear(Snake().BodyAnchor()->Position(), 0.3f)));
}

TEST_F(FlyingItemTest, FruitFliesOnceItIsPulledOutOfItsTree) {
    // Written before `Begin`, as the spawner in that scene names this template.
    WriteContent("templates/Fruit.yaml", R"(
name: Fruit
components: {SphereCollider: , Body: , BiteInteraction: {_jointType: LockPositionOnly}, FlyingItem: , ResetTensor: })");
    Begin(R"(
- name: Crown
  tag: Tree
  layer: IgnoreRaycast
  position: [0, 4, 10]
  components: {SphereCollider: {isTrigger: true, radius: 2}}
- name: Twig
  position: [0, 4, 10]
  components:
    ConfigurableJoint: {linearMotion: [Locked, Locked, Locked], breakForce: 10000}
    ItemSpawner: {_item: templates/Fruit, _joint: .})");
    const Ref<Object> fruit = &Find("Twig/Fruit");
    ASSERT_TRUE(Bite("Fruit"));
    StepSeconds(0.5f);
    // Bitten for half a second but not yet swung, the fruit still has its parent: the bite alone
    // does not pick it.
    EXPECT_NE(fruit->GetTransform().Parent(), nullptr);

    Swing(45.0f, 0.0f, 0.6f);
    StepSeconds(0.5f);
    EXPECT_EQ(fruit->GetTransform().Parent(), nullptr);
    // Off the tree, its collider has to be solid and not a trigger.
    EXPECT_FALSE(fruit->RequireComponent<Collider>().IsTrigger());
    ASSERT_TRUE(LetGo());
    EXPECT_TRUE(StepUntil([&] { return !fruit; }, 10.0f));
}

}  // namespace
