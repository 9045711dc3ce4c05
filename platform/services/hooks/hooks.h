// The layer's side of the test seam: a layer call can be logged by name and made to fail
// with a chosen result. Both cost one test of a flag while no test uses them.
#pragma once

#include "win32/types.h"

struct CallHooks {
  bool active;  // anything recorded or any failure set
};
extern CallHooks TheCallHooks;

// Logs the call (while recording) and returns true when the test asked it to fail; the
// result to return is then stored in *result.
bool CallFailsSlow(const char* call, LONG* result);

inline bool CallFails(const char* call, LONG* result) {
  return TheCallHooks.active && CallFailsSlow(call, result);
}
