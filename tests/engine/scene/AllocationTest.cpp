/*
 * Counts heap allocations by replacing the global operators, and checks that a running world needs
 * none once it has settled. The second test looks at how the slab allocator lays out and reuses
 * its pieces.
 */
#include <cstdlib>
#include <new>

#include "engine/scene/Slabs.h"
#include "support/WorldTest.h"

using namespace engine;

// The sanitizers bring their own allocator.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace {
// One count for each thread, so that work on other threads does not disturb the test's own.
thread_local long allocationCount = 0;
}

// This takes effect in the whole program. The standard array form calls it too, so arrays are
// counted as well.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

/// Does in every frame what components commonly do.
class Busy : public Component {
    void Start() override {
        _onTick.Add(this, &Busy::Blink);
        StartRoutine(Spin());
    }
    void Update() override { _onTick(); }

    // Needs a child object. Switching it each frame brings enabling and disabling into the
    // measurement.
    void Blink() {
        Object& lamp = GetTransform().Children()[0]->GetObject();
        lamp.SetActive(!lamp.IsActiveSelf());
    }

    Routine Spin() {
        while (GetComponent<Busy>()) {
            GetTransform().Rotate(Euler(0, 1, 0));
            co_await Seconds(0.02f);
        }
    }

    Signal<> _onTick;
};

using AllocationTest = WorldTest;

TEST_F(AllocationTest, AFrameThatCreatesNothingAllocatesNothing) {
    registry.Add<Busy>();
    Load("[{components: {Busy: }, children: [{components: {HeadTracker: }}]}]");
    // Lets starts and first growth of containers happen before the count is taken.
    Step(10);
    const long before = allocationCount;
    Step(100);
    EXPECT_EQ(allocationCount, before);
}

TEST(SlabsTest, PiecesOfOneSizeComeInARowAndAFreedPlaceIsUsedAgain) {
    constexpr std::size_t kSize = 1936;  // a size that nothing else here has
    std::vector<void*> pieces;
    for (int i = 0; i < 8; ++i) pieces.push_back(Slabs::Allocate(kSize));
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_EQ(static_cast<std::byte*>(pieces[i]) - static_cast<std::byte*>(pieces[i - 1]), kSize) << i;
    }
    Slabs::Free(pieces[3], kSize);
    // The gap must be filled before new space is used. Piece 3 is then in use again, so the loop
    // below frees each piece once.
    EXPECT_EQ(Slabs::Allocate(kSize), pieces[3]);
    for (void* piece : pieces) Slabs::Free(piece, kSize);
}

}  // namespace

#endif
