#pragma once

#include <cstdint>

// Counts every heap allocation of the process (malloc, calloc, realloc, aligned forms; C++'s
// new goes through malloc), by standing in for the C library's allocator in this program.
class AllocationCounter {
  public:
    static uint64_t count();
};
