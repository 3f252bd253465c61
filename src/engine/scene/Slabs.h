#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// Memory for scene objects and components, kept side by side with others of the same size in the order they are
/// made. A frame visits thousands of them in that order, and reads long runs of memory instead of jumping about the
/// heap: past what the cache holds, that is the difference between a cost that grows with the count and one that
/// grows faster. Freed places are used again for the same size. Under a sanitizer every piece comes from the heap,
/// so that each one's life is still watched.
class Slabs {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* memory, std::size_t size) noexcept;
};

/// Gives a class and its subclasses their memory from `Slabs`.
class SlabAllocated {
public:
    static void* operator new(std::size_t size) { return Slabs::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { Slabs::Free(memory, size); }
    // Over-aligned subclasses are rare, and take their memory from the heap.
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(memory, size, alignment);
    }
};

}  // namespace engine
