// Replaces the global operator new and glibc's malloc family with versions
// that count, and forward to glibc's own allocator.
#include "tests/alloc/CountingAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(size_t Size);
void* __libc_calloc(size_t Count, size_t Size);
void* __libc_realloc(void* Block, size_t Size);
void* __libc_memalign(size_t Alignment, size_t Size);
void __libc_free(void* Block);
}

namespace {

// Off at first, so allocations made before Start, such as those during program start-up, are
// passed on without being counted.
std::atomic<bool> Counting{false};
std::atomic<uint64_t> Allocations{0};

void Count() {
  if (Counting.load(std::memory_order_relaxed)) Allocations.fetch_add(1, std::memory_order_relaxed);
}

// Calls glibc's allocator directly rather than the malloc below, so that one new counts once and
// not twice.
void* NewBlock(size_t Size, size_t Alignment) {
  Count();
  // An allocator may answer a request for 0 bytes with null, which would be taken for a failure
  // here; new has to return a non-null pointer.
  if (Size == 0) Size = 1;
  // The plain forms of new pass Alignment 0 and so take the malloc branch.
  void* Block = Alignment > alignof(std::max_align_t) ? __libc_memalign(Alignment, Size) : __libc_malloc(Size);
  if (!Block) throw std::bad_alloc();
  return Block;
}

}  // namespace

void TAllocationCounter::Start() {
  // The count is cleared before counting goes on, so that an allocation from another thread in
  // between isn't wiped out.
  Allocations = 0;
  Counting = true;
}

uint64_t TAllocationCounter::Stop() {
  Counting = false;
  return Allocations.load();
}

extern "C" {
void* malloc(size_t Size) {
  Count();
  return __libc_malloc(Size);
}
void* calloc(size_t N, size_t Size) {
  Count();
  return __libc_calloc(N, Size);
}
// Each call counts as one allocation, even if the block shrinks or stays in place.
void* realloc(void* Block, size_t Size) {
  Count();
  return __libc_realloc(Block, Size);
}
void* aligned_alloc(size_t Alignment, size_t Size) {
  Count();
  return __libc_memalign(Alignment, Size);
}
int posix_memalign(void** Result, size_t Alignment, size_t Size) {
  Count();
  *Result = __libc_memalign(Alignment, Size);
  return *Result ? 0 : ENOMEM;
}
// Releases aren't counted. Every block here, aligned or not, comes from glibc's allocator, so this
// one call suits them all, as it does in the delete forms below.
void free(void* Block) { __libc_free(Block); }
}

void* operator new(size_t Size) { return NewBlock(Size, 0); }
void* operator new[](size_t Size) { return NewBlock(Size, 0); }
void* operator new(size_t Size, std::align_val_t Alignment) { return NewBlock(Size, static_cast<size_t>(Alignment)); }
void* operator new[](size_t Size, std::align_val_t Alignment) { return NewBlock(Size, static_cast<size_t>(Alignment)); }
void operator delete(void* Block) noexcept { __libc_free(Block); }
void operator delete[](void* Block) noexcept { __libc_free(Block); }
void operator delete(void* Block, size_t) noexcept { __libc_free(Block); }
void operator delete[](void* Block, size_t) noexcept { __libc_free(Block); }
void operator delete(void* Block, std::align_val_t) noexcept { __libc_free(Block); }
void operator delete[](void* Block, std::align_val_t) noexcept { __libc_free(Block); }
void operator delete(void* Block, size_t, std::align_val_t) noexcept { __libc_free(Block); }
void operator delete[](void* Block, size_t, std::align_val_t) noexcept { __libc_free(Block); }
