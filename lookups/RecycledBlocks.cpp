// The blocks kept between searches: given back by any thread, so guarded by a lock.
#include "RecycledBlocks.h"

#include <algorithm>
#include <mutex>

namespace lookups::recycled {

namespace {

struct Block {
    void* memory;
    std::size_t bytes;
};

struct Kept {
    std::mutex lock;
    std::vector<Block> blocks; // a search asks for a few tens of sizes at most
    std::size_t bytes = 0;
};

// Never destroyed: a result that outlives the other statics still gives its blocks back.
Kept& kept() {
    static Kept* const instance = new Kept;
    return *instance;
}

} // namespace

void* take(std::size_t bytes) {
    if (bytes >= kSmallestKept) {
        Kept& pool = kept();
        const std::lock_guard guard(pool.lock);
        // The same search asks for the same sizes again: an exact fit is the one that matters.
        const auto found = std::find_if(pool.blocks.begin(), pool.blocks.end(),
                                        [&](const Block& block) { return block.bytes == bytes; });
        if (found != pool.blocks.end()) {
            void* memory = found->memory;
            pool.bytes -= bytes;
            pool.blocks.erase(found);
            return memory;
        }
    }
    return ::operator new(bytes);
}

void giveBack(void* block, std::size_t bytes) noexcept {
    if (block == nullptr)
        return;
    if (bytes >= kSmallestKept && bytes <= kMostKept) {
        Kept& pool = kept();
        const std::lock_guard guard(pool.lock);
        // The oldest blocks make room: they are the likeliest to belong to another search.
        while (!pool.blocks.empty() && pool.bytes + bytes > kMostKept) {
            ::operator delete(pool.blocks.front().memory);
            pool.bytes -= pool.blocks.front().bytes;
            pool.blocks.erase(pool.blocks.begin());
        }
        try {
            pool.blocks.push_back({block, bytes});
            pool.bytes += bytes;
            return;
        } catch (const std::bad_alloc&) {
            // No room to note it: free it below.
        }
    }
    ::operator delete(block);
}

std::size_t keptBytes() {
    Kept& pool = kept();
    const std::lock_guard guard(pool.lock);
    return pool.bytes;
}

} // namespace lookups::recycled
