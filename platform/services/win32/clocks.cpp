// Millisecond clocks from the monotonic clock, truncated to 32 bits so they wrap as the
// platform's do (about every 49.7 days).
#include <time.h>

#include "seam_points.h"
#include "win32/kernel.h"

namespace {

DWORD ReadClock() {
  uint32_t now;
  if (SeamClock(&now)) return now;
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  unsigned long long ms = (unsigned long long)ts.tv_sec * 1000ull + (unsigned long long)ts.tv_nsec / 1000000ull;
  return (DWORD)ms;
}

}  // namespace

DWORD GetTickCount(void) { return ReadClock(); }
DWORD timeGetTime(void) { return ReadClock(); }
