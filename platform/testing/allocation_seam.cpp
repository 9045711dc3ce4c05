// Every test program's operator new: malloc's memory, failing on request. The delete forms
// give it back with free, so every pair matches.
#include "testing/allocation_seam.h"

#include <stdlib.h>

#include <atomic>
#include <new>

#include "testing/seam_reset.h"

namespace {

std::atomic<long> Allowed{-1};  // allocations that may still succeed; -1 for all

void* Allocate(size_t size) noexcept {
  long left = Allowed.load();
  while (left > 0 && !Allowed.compare_exchange_weak(left, left - 1)) {
  }
  if (left == 0) return nullptr;
  return malloc(size == 0 ? 1 : size);
}

}  // namespace

void TestFailAllocationsAfter(long allowed) { Allowed = allowed; }
void TestAllowAllocations() { Allowed = -1; }
void ResetAllocationSeam() { Allowed = -1; }

void* operator new(size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { free(p); }
void operator delete[](void* p) noexcept { free(p); }
void operator delete(void* p, size_t) noexcept { free(p); }
void operator delete[](void* p, size_t) noexcept { free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { free(p); }
