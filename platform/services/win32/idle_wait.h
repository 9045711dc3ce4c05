// How long an empty PeekMessageA waits, at most, while no window of ours is active. The test
// seam may set it.
#pragma once

#include "win32/types.h"

struct IdleWait {
  DWORD bound;  // milliseconds
};

extern IdleWait TheIdleWait;
