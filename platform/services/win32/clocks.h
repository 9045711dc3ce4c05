// Millisecond clocks: unsigned 32-bit, wrapping, monotonic.
#pragma once

#include "win32/types.h"

DWORD GetTickCount(void);
DWORD timeGetTime(void);
