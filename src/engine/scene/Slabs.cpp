#include "engine/scene/Slabs.h"

#include <array>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kUsesSlabs = false;
#else
constexpr bool kUsesSlabs = true;
#endif

constexpr std::size_t kGrain = alignof(std::max_align_t);
/// Larger pieces are few, and come from the heap.
constexpr std::size_t kLargest = 2048;        ///< bytes
constexpr std::size_t kSlabSize = 64 * 1024;  ///< bytes

struct FreePlace {
    FreePlace* next;
};

/// Where the pieces of one size come from.
struct SizeClass {
    FreePlace* freed = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

/// Scene objects are made on the main thread, but a lock keeps any other thread that makes one safe.
class Pool {
public:
    void* Allocate(std::size_t size) {
        const std::lock_guard lock(_mutex);
        SizeClass& kind = _classes[ClassOf(size)];
        if (FreePlace* place = kind.freed) {
            kind.freed = place->next;
            return place;
        }
        const std::size_t rounded = (ClassOf(size) + 1) * kGrain;
        if (kind.next + rounded > kind.end) {
            _slabs.push_back(std::make_unique_for_overwrite<std::byte[]>(kSlabSize));
            kind.next = _slabs.back().get();
            kind.end = kind.next + kSlabSize;
        }
        return std::exchange(kind.next, kind.next + rounded);
    }

    void Free(void* memory, std::size_t size) noexcept {
        const std::lock_guard lock(_mutex);
        SizeClass& kind = _classes[ClassOf(size)];
        kind.freed = new (memory) FreePlace{kind.freed};
    }

private:
    static std::size_t ClassOf(std::size_t size) { return (size - 1) / kGrain; }

    std::mutex _mutex;
    std::array<SizeClass, kLargest / kGrain> _classes;
    std::vector<std::unique_ptr<std::byte[]>> _slabs;
};

Pool& ThePool() {
    // The slabs outlive everything that may still be destroyed while the process ends.
    static Pool* const pool = std::make_unique<Pool>().release();
    return *pool;
}

bool FitsSlab(std::size_t size) {
    return kUsesSlabs && size > 0 && size <= kLargest;
}

}  // namespace

void* Slabs::Allocate(std::size_t size) {
    return FitsSlab(size) ? ThePool().Allocate(size) : ::operator new(size);
}

void Slabs::Free(void* memory, std::size_t size) noexcept {
    if (memory == nullptr) return;
    if (FitsSlab(size)) {
        ThePool().Free(memory, size);
    } else {
        ::operator delete(memory, size);
    }
}

}  // namespace engine
