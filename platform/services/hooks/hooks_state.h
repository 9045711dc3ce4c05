// What the test seam has asked of the layer's calls.
#pragma once

#include <string>
#include <vector>

#include "win32/types.h"

struct InjectedFailure {
  std::string call;
  LONG result;
  int skip;   // calls to let through first
  int count;  // failures to give after that; -1 for every later call
};

struct CallHookState {
  bool recording = false;
  std::vector<std::string> log;
  std::vector<InjectedFailure> failures;
};

extern CallHookState TheCallHookState;
