#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>

// glibc's own allocator, under the names it exports for wrappers like this one.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t n, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

// The hook has to be reachable from malloc itself, so the count cannot live in an object.
std::atomic<uint64_t> allocations{0};

void counted() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

uint64_t AllocationCounter::count() {
    return allocations.load(std::memory_order_relaxed);
}

extern "C" {

void* malloc(size_t size) {
    counted();
    return __libc_malloc(size);
}

void* calloc(size_t n, size_t size) {
    counted();
    return __libc_calloc(n, size);
}

void* realloc(void* p, size_t size) {
    counted();
    return __libc_realloc(p, size);
}

void* memalign(size_t alignment, size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    counted();
    void* p = __libc_memalign(alignment, size);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}

}  // extern "C"
