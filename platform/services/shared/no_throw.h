// The layer's out-of-memory rule: it throws nothing. Work that may allocate (objects, tables,
// queues, strings) runs through NoThrow, and an allocation that fails makes the call fail with
// its documented result. What the work made so far is held by owners (unique_ptr, the handle
// tables), so a failed call leaves nothing behind.
#pragma once

#include <new>
#include <stdexcept>

template <typename Result, typename Work>
Result NoThrow(Result failure, Work&& work) noexcept {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    return failure;
  } catch (const std::length_error&) {  // a size past what a container can hold
    return failure;
  }
}
