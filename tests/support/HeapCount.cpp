#include "HeapCount.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define CIFRY_SANITIZER_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CIFRY_SANITIZER_HOOKS 1
#endif
#endif

#ifdef CIFRY_SANITIZER_HOOKS
// The sanitizer runtime's allocator interface; GCC installs no header for it.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *, std::size_t),
                                              void (*free_hook)(const volatile void *));
std::size_t __sanitizer_get_allocated_size(const volatile void *block);
}
#else
#include <malloc.h>
#endif

namespace {

std::atomic<bool> counting{false};
// Only the thread that counts is counted: a thread of Qt's or of the system allocating meanwhile
// is not the code measured. Plain data, so reading it allocates nothing.
thread_local bool countingThread = false;
std::atomic<std::size_t> allocations{0};
std::atomic<std::int64_t> held{0};
std::atomic<std::int64_t> peak{0};

void Allocated(std::size_t size)
{
    if (!countingThread || !counting.load(std::memory_order_relaxed))
        return;
    allocations.fetch_add(1, std::memory_order_relaxed);
    const std::int64_t now = held.fetch_add(std::int64_t(size), std::memory_order_relaxed) + std::int64_t(size);
    std::int64_t before = peak.load(std::memory_order_relaxed);
    while (now > before && !peak.compare_exchange_weak(before, now, std::memory_order_relaxed)) {}
}

void Freed(std::size_t size)
{
    if (countingThread && counting.load(std::memory_order_relaxed))
        held.fetch_sub(std::int64_t(size), std::memory_order_relaxed);
}

} // namespace

#ifdef CIFRY_SANITIZER_HOOKS

namespace {

void MallocHook(const volatile void *, std::size_t size)
{
    Allocated(size);
}

void FreeHook(const volatile void *block)
{
    if (block)
        Freed(__sanitizer_get_allocated_size(block));
}

[[maybe_unused]] const int kHooksInstalled = __sanitizer_install_malloc_and_free_hooks(MallocHook, FreeHook);

} // namespace

#else

// The C library's own allocator, under the names it keeps for programs that put their own malloc
// in front of it.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
void __libc_free(void *block);

void *malloc(std::size_t size)
{
    void *block = __libc_malloc(size);
    if (block)
        Allocated(malloc_usable_size(block));
    return block;
}

void *calloc(std::size_t count, std::size_t size)
{
    void *block = __libc_calloc(count, size);
    if (block)
        Allocated(malloc_usable_size(block));
    return block;
}

void *realloc(void *block, std::size_t size)
{
    const std::size_t before = block ? malloc_usable_size(block) : 0;
    void *moved = __libc_realloc(block, size);
    if (moved || size == 0) {
        Freed(before);
        if (moved)
            Allocated(malloc_usable_size(moved));
    }
    return moved;
}

void free(void *block)
{
    if (block)
        Freed(malloc_usable_size(block));
    __libc_free(block);
}
}

#endif

HeapCount::HeapCount()
{
    allocations = 0;
    held = 0;
    peak = 0;
    countingThread = true;
    counting = true;
}

HeapCount::~HeapCount()
{
    counting = false;
    countingThread = false;
}

std::size_t HeapCount::Allocations() const
{
    return allocations.load();
}

std::size_t HeapCount::PeakBytes() const
{
    return std::size_t(std::max<std::int64_t>(peak.load(), 0));
}
