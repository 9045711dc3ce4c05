// What the layer's parts share with the millisecond clocks (clocks.cpp).
#pragma once

#include <atomic>

#include "win32/types.h"

// A count of the program's calls into the layer. The clocks read it to tell a loop that does
// nothing but read the time (a busy wait, which they may put to sleep until the next
// millisecond) from a loop that does other work between two reads, which a sleep would slow
// down. The entries such a loop polls count: the message queue, the key states, drawing and
// presenting, the sound buffers and the joystick. Relaxed loads and stores: the count only has
// to change, and costs no more than a plain increment on the program's thread.
extern std::atomic<unsigned> TheLayerCallCount;

inline void CountLayerCall() {
  TheLayerCallCount.store(TheLayerCallCount.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

// The layer's own reads of the time (message times, timers, the silent sound output): never
// a sleep, and not a read of the program's.
DWORD ReadMilliseconds();
// False while the test seam sets the time, which does not move on while the host waits.
bool ClockRunsInRealTime();
// The monotonic clock in nanoseconds, and an absolute sleep on it.
long long MonotonicNanoseconds();
void SleepUntilNanoseconds(long long ns);
