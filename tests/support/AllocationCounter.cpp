/*
 * Replaces the global scalar and array operator new and delete so that each of these allocations
 * goes through malloc and is counted in bytes. An allocation adds the block's usable size to a
 * live total and raises the peak whenever the total passes it. A release subtracts the same usable
 * size before freeing. To measure one operation's high-water mark, call resetPeak first, then read
 * peakBytes afterwards.
 */
#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void* counted(std::size_t size) {
    // A zero-byte request still gets a block of its own, so new never returns null and two such
    // objects never share an address.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory)
        throw std::bad_alloc();
    // The usable size is counted, not the requested size, because it is the one size released can
    // recover from the pointer alone; adding and subtracting the same amount keeps live exact.
    // fetch_add returns the old total, so the block is added once more to get the new one.
    const std::size_t now = live.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed) +
                            malloc_usable_size(memory);
    std::size_t highest = peak.load(std::memory_order_relaxed);
    // Raises peak only while the new total is higher. A failed exchange reloads highest, so a
    // larger peak stored by another thread ends the loop. Relaxed ordering is enough because only
    // the counts matter.
    while (now > highest && !peak.compare_exchange_weak(highest, now, std::memory_order_relaxed)) {
    }
    return memory;
}

void released(void* memory) noexcept {
    if (!memory)
        return;
    live.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}
} // namespace

void* operator new(std::size_t size) {
    return counted(size);
}
void* operator new[](std::size_t size) {
    return counted(size);
}
void operator delete(void* memory) noexcept {
    released(memory);
}
void operator delete[](void* memory) noexcept {
    released(memory);
}
// The sized forms ignore the size and use the same usable-size path as the unsized ones.
void operator delete(void* memory, std::size_t) noexcept {
    released(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    released(memory);
}

namespace allocations {
std::size_t liveBytes() {
    return live.load();
}
std::size_t peakBytes() {
    return peak.load();
}
void resetPeak() {
    // The new peak starts from the bytes live now, not from zero, so memory already held is
    // included in later peaks.
    peak.store(live.load());
}
} // namespace allocations
