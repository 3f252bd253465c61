/*
 * Exercises a store that hands out clones of its models and takes changes back through Apply. The
 * calls marked unsafe return the stored object itself, which lets the tests compare it with a
 * clone. Listeners are told of changes, and a lock joins several calls into one step for use from
 * more than one thread.
 */
#include <thread>

#include "foundation/models/ModelAllocator.h"
#include "support/FoundationTest.h"

using namespace engine;
using namespace QZ::System;
using testing::ElementsAre;

namespace {

struct Purse : Model<Purse> {
    using Model::Model;

    void Initialize() override { ++initializations; }

    int coins = 0;
    int initializations = 0;
    // Keeps its own value in each model: Apply doesn't carry it from a clone to the stored one.
    NonCloneable<int> limit = 10;
};

struct Watcher : Tracked {
    void See(ModelBase& model) { seen.push_back(static_cast<Purse&>(model).coins); }

    std::vector<int> seen;
};

using ModelStoreTest = FoundationTest;

TEST_F(ModelStoreTest, AChangeToACloneArrivesWhenApplied) {
    EXPECT_FALSE(ModelAllocator::TryGetModel<Purse>());
    const auto clone = ModelAllocator::GetOrCreateModel<Purse>("");
    const auto stored = ModelAllocator::UnsafeTryGetModel<Purse>("Deafult");
    EXPECT_FALSE(ModelAllocator::TryGetModel<Purse>(""));

    clone->coins = 3;
    clone->limit.value = 99;
    EXPECT_EQ(stored->coins, 0);
    clone->Apply();
    EXPECT_EQ(stored->coins, 3);
    EXPECT_EQ(stored->limit.value, 10);
    // Neither cloning nor Apply runs Initialize again on the stored model.
    EXPECT_EQ(stored->initializations, 1);
}

TEST_F(ModelStoreTest, ListenersTravelWithClonesAndHearOfEachChange) {
    Watcher watcher;
    const auto first = std::make_shared<Purse>("Mine");
    first->OnUpdate.Add(&watcher, &Watcher::See);
    // Applying a model that isn't stored yet makes this very object the stored one, and the
    // listener hears nothing of it.
    first->Apply();
    EXPECT_EQ(ModelAllocator::UnsafeGetOrModel<Purse>("Mine"), first);

    const auto clone = ModelAllocator::GetOrCreateModel<Purse>("Mine");
    clone->coins = 1;
    clone->Apply();
    first->BeginUpdate();
    first->coins = 2;
    first->EndUpdate();
    // An EndUpdate without an open BeginUpdate is silent, so 2 is heard once.
    first->EndUpdate();
    ModelAllocator::RemoveListener<Purse>("Mine", &watcher, &Watcher::See);
    first->Apply();
    EXPECT_THAT(watcher.seen, ElementsAre(1, 2));
}

TEST_F(ModelStoreTest, HoldingTheLockMakesAReadAndWriteOneStepAcrossThreads) {
    // Creates the store before the second thread starts.
    ModelAllocator::Instance();
    const auto earn = [] {
        for (int i = 0; i < 2000; ++i) {
            // Held until the end of the loop body, past Apply. Otherwise both threads could clone
            // the same count, and one coin would be lost when the later Apply overwrote the
            // earlier.
            const auto lock = ModelAllocator::Lock();
            const auto purse = ModelAllocator::GetOrCreateModel<Purse>();
            ++purse->coins;
            purse->Apply();
        }
    };
    std::jthread other(earn);
    earn();
    other.join();
    EXPECT_EQ(ModelAllocator::GetOrCreateModel<Purse>()->coins, 4000);
}

}  // namespace
