#include "core/CardArena.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <sys/mman.h>

struct CardArena::Block {
    std::size_t holders; // the cards in the block, and the arena while it fills it
    char* next;
    char* end;

    void release() noexcept {
        if (--holders == 0)
            std::free(this);
    }
};

template <typename T> class BlockAllocator {
public:
    using value_type = T;

    explicit BlockAllocator(CardArena::Block* block) : block_(block) {}
    template <typename U> BlockAllocator(const BlockAllocator<U>& other) : block_(other.block_) {}

    T* allocate(std::size_t n) {
        char* place = block_->next + (-reinterpret_cast<std::uintptr_t>(block_->next) % alignof(T));
        if (place + n * sizeof(T) > block_->end)
            throw std::bad_alloc();
        block_->next = place + n * sizeof(T);
        ++block_->holders;
        return reinterpret_cast<T*>(place);
    }

    void deallocate(T*, std::size_t) noexcept { block_->release(); }

    template <typename U> bool operator==(const BlockAllocator<U>& other) const {
        return block_ == other.block_;
    }

private:
    template <typename U> friend class BlockAllocator;
    CardArena::Block* block_;
};

namespace {
constexpr std::size_t hugePage = std::size_t{2} << 20;
constexpr std::size_t largestBlock = std::size_t{16} << 20;

// The card's own block, with room for its alignment.
constexpr std::size_t roomForTheCard = 1024;

} // namespace

CardArena::~CardArena() {
    if (block_)
        block_->release();
}

CardRef CardArena::newCard(std::size_t keptBytes) {
    const std::size_t roomForACard = roomForTheCard + keptBytes;
    if (!block_ || static_cast<std::size_t>(block_->end - block_->next) < roomForACard) {
        // The blocks grow with the cards really read, so a file that claims
        // more than it holds costs no more than what it holds.
        const std::size_t size = std::max(nextBlockSize_, roomForACard + sizeof(Block));
        nextBlockSize_ = std::min(2 * nextBlockSize_, largestBlock);
        const bool huge = size >= hugePage;
        void* memory = huge ? std::aligned_alloc(hugePage, size) : std::malloc(size);
        if (!memory)
            throw std::bad_alloc();
        // Far fewer page faults for a large catalogue, where the machine allows.
        if (huge)
            ::madvise(memory, size, MADV_HUGEPAGE);
        auto* block = new (memory)
            Block{1, static_cast<char*>(memory) + sizeof(Block), static_cast<char*>(memory) + size};
        if (block_)
            block_->release();
        block_ = block;
    }
    return std::allocate_shared<TCard>(BlockAllocator<TCard>(block_));
}

std::string_view CardArena::keep(std::string_view bytes) {
    if (!block_ || static_cast<std::size_t>(block_->end - block_->next) < bytes.size())
        throw std::bad_alloc();
    char* place = block_->next;
    if (!bytes.empty())
        std::memcpy(place, bytes.data(), bytes.size());
    block_->next += bytes.size();
    return {place, bytes.size()};
}

const char* CardArena::keptFrom(const CardText& firstKept, std::size_t beforeSize) {
    return firstKept.referring() ? firstKept.data() - beforeSize : nullptr;
}
