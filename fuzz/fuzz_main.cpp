// One fuzz target: FUZZ_ENTRY names its entry. A broken expectation is a finding too.
#include <stdio.h>
#include <stdlib.h>

#include "fuzz/entry/fuzz_entry.h"
#include "testing/lifetime_seam.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The layer keeps its state for the whole run; it is released when the run ends (before
  // the leak check), as the program's entry does after WinMain.
  atexit(TestEndPlatform);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int result = FUZZ_ENTRY(data, size);
  if (result != 0) {
    fprintf(stderr, "fuzz: expectation %d broken\n", result);
    abort();
  }
  return 0;
}
