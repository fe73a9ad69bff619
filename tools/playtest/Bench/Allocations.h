// Counts heap allocations, by standing in for operator new throughout the tool.
#pragma once

#include <cstddef>

// By the calling thread, so far.
size_t AllocationCount();
