// Test seam for the out-of-memory rule: allocations through operator new made to fail.
#pragma once

// From now on `allowed` more allocations succeed and every later one fails (std::bad_alloc,
// or NULL from the nothrow forms) until TestAllowAllocations.
void TestFailAllocationsAfter(long allowed);
void TestAllowAllocations();

// Runs `call` with its first allocation failing, then its second, and so on, until it runs
// through; after each run `undo` is given whether it succeeded, to release what it made.
// Returns how many runs failed: each one a failure the call reported cleanly. -1 when a run
// threw (nothing of the layer may).
template <typename Call, typename Undo>
int TestSweepAllocationFailures(Call call, Undo undo) {
  for (long allowed = 0; allowed < 100000; allowed++) {
    bool succeeded;
    TestFailAllocationsAfter(allowed);
    try {
      succeeded = call();
    } catch (...) {
      TestAllowAllocations();
      return -1;
    }
    TestAllowAllocations();
    undo(succeeded);
    if (succeeded) return (int)allowed;
  }
  return -1;
}
