// Where the millisecond clocks read their time: the monotonic clock, or a time the test
// seam sets (and may advance on every read, so that busy waits end at once).
#pragma once

#include "win32/types.h"

struct ClockSource {
  bool overridden;
  DWORD now;
  DWORD stepPerRead;
};

extern ClockSource TheClockSource;
