/*
 * Counts heap allocations by replacing the global operator new and delete with versions built on
 * malloc and free, and by wrapping SDL's memory functions on request. The two totals are kept
 * apart and only grow, so a caller measures a stretch of code by subtracting two readings. The
 * operator new count runs from process start, while SDL's starts once count_sdl_allocations() has
 * installed the wrappers.
 */
#include "tests/bench/allocation_count.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Initialised at compile time, so it is ready when constructors of globals in other files allocate
// before main.
std::atomic<uint64_t> count{0};

void* allocate(std::size_t size) {
  // Relaxed order is enough: the total must not lose increments between threads, but it orders no
  // other memory. A request is counted even if it then fails.
  count.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which or_throw would take for exhausted memory, so an empty request
  // asks for one byte.
  return std::malloc(size ? size : 1);
}

void* allocate_aligned(std::size_t size, std::align_val_t align) {
  count.fetch_add(1, std::memory_order_relaxed);
  void* p = nullptr;
  std::size_t a = static_cast<std::size_t>(align);
  // posix_memalign rejects alignments below the size of a pointer, so with 8-byte pointers a
  // request for 4 is raised to 8. Its blocks can be released with plain free, which the aligned
  // deletes rely on.
  if (posix_memalign(&p, a < sizeof(void*) ? sizeof(void*) : a, size ? size : 1) != 0) return nullptr;
  return p;
}

// Turns null into the exception the ordinary forms of new must throw; the nothrow forms skip it
// and hand the null to their caller.
void* or_throw(void* p) {
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

namespace {
std::atomic<uint64_t> sdl_count{0};
// SDL's own functions, null until the switch. The wrappers call them unchecked, so they must be
// filled in before the wrappers are installed.
SDL_malloc_func sdl_malloc = nullptr;
SDL_calloc_func sdl_calloc = nullptr;
SDL_realloc_func sdl_realloc = nullptr;
SDL_free_func sdl_free = nullptr;

// SDL's allocator wrapped, so that blocks from before the switch are still freed by the same allocator.
void* SDLCALL counted_malloc(size_t size) {
  sdl_count.fetch_add(1, std::memory_order_relaxed);
  return sdl_malloc(size);
}
void* SDLCALL counted_calloc(size_t n, size_t size) {
  sdl_count.fetch_add(1, std::memory_order_relaxed);
  return sdl_calloc(n, size);
}
void* SDLCALL counted_realloc(void* p, size_t size) {
  // A resize counts as one allocation, even if the block shrinks or stays where it is.
  sdl_count.fetch_add(1, std::memory_order_relaxed);
  return sdl_realloc(p, size);
}
void SDLCALL counted_free(void* p) { sdl_free(p); }
}  // namespace

namespace bench {
uint64_t allocations() { return count.load(std::memory_order_relaxed); }
uint64_t sdl_allocations() { return sdl_count.load(std::memory_order_relaxed); }
void count_sdl_allocations() {
  // A second run would fetch the wrappers themselves as SDL's functions, and counted_malloc would
  // then call itself without end.
  if (sdl_malloc) return;
  SDL_GetMemoryFunctions(&sdl_malloc, &sdl_calloc, &sdl_realloc, &sdl_free);
  SDL_SetMemoryFunctions(counted_malloc, counted_calloc, counted_realloc, counted_free);
}
}  // namespace bench

void* operator new(std::size_t size) { return or_throw(allocate(size)); }
void* operator new[](std::size_t size) { return or_throw(allocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return or_throw(allocate_aligned(size, a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return or_throw(allocate_aligned(size, a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocate_aligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return allocate_aligned(size, a);
}

// Every form of delete ends in free, which suits blocks from both malloc and posix_memalign and
// ignores null; the size and alignment arguments are not needed. A new form of operator new here
// must also return memory that free accepts.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
