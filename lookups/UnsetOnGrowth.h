// An allocator whose vectors grow by resize() without setting the new values: for buffers
// that are filled right after, where zeroing them first would touch every page twice.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace lookups {

template <typename T> struct UnsetOnGrowth {
    using value_type = T;

    UnsetOnGrowth() = default;
    template <typename U> UnsetOnGrowth(const UnsetOnGrowth<U>&) noexcept {}

    T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* block, std::size_t n) noexcept { std::allocator<T>().deallocate(block, n); }

    template <typename U> void construct(U* place) { ::new (static_cast<void*>(place)) U; }
    template <typename U, typename... Args> void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }

    friend bool operator==(const UnsetOnGrowth&, const UnsetOnGrowth&) { return true; }
};

} // namespace lookups
