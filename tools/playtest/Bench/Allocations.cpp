/*
 * Replaces the global operator new and delete with malloc and free, counting requests per thread.
 */
#include "playtest/Bench/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local size_t s_Count = 0;
}

size_t AllocationCount() { return s_Count; }

void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
    // Counted here alone: the throwing form comes through this one, and would otherwise count
    // twice.
    ++s_Count;
    // malloc(0) may give null, which would pass for a lack of memory.
    return std::malloc(std::max<size_t>(size, 1));
}

void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept { std::free(memory); }
