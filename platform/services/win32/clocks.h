// Millisecond clocks: unsigned 32-bit, wrapping, monotonic.
#pragma once

#include "win32/types.h"

// The program's clocks. Read again within the same millisecond with no other call of the
// layer in between, they sleep until the next millisecond begins and return it.
DWORD GetTickCount(void);
DWORD timeGetTime(void);

// The layer's own reads (message times, timers, the silent mixer): never a sleep, and not a
// read of the program's.
DWORD ReadMilliseconds();
// False while the test seam sets the time, which waiting in real time does not move on.
bool ClockRunsInRealTime();
