// Memory for the word numbers of search results that is kept for the next search once a
// result is gone. A search that lists most of the dictionary writes a few megabytes of
// numbers, and pages fresh from the system cost as much as the scan that fills them.
#pragma once

#include "UnsetOnGrowth.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lookups {

namespace recycled {

// Blocks below this size come from the heap as usual: they are cheap and many.
inline constexpr std::size_t kSmallestKept = 64 * 1024;
// Blocks kept for later, all sizes together, at most.
inline constexpr std::size_t kMostKept = 8 * 1024 * 1024;

// A block of `bytes`: one of the same size given back earlier if there is one.
void* take(std::size_t bytes);
// Gives back a block that `take(bytes)` returned.
void giveBack(void* block, std::size_t bytes) noexcept;
// Bytes kept for later right now.
std::size_t keptBytes();

} // namespace recycled

// An allocator over those blocks; like UnsetOnGrowth, growing a vector by resize() leaves
// the new values unset, for callers that write every one of them next.
template <typename T> struct RecycledAllocator : UnsetOnGrowth<T> {
    using value_type = T;

    RecycledAllocator() = default;
    template <typename U> RecycledAllocator(const RecycledAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(recycled::take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { recycled::giveBack(block, n * sizeof(T)); }

    friend bool operator==(const RecycledAllocator&, const RecycledAllocator&) { return true; }
};

// Numbers of words among the index's words of one length.
using WordNumbers = std::vector<std::uint32_t, RecycledAllocator<std::uint32_t>>;

} // namespace lookups
