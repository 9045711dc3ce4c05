// Frame pacing by sleeping, on the platform's steady high-resolution clock.
#include "app/shell_parts.h"

#include "app/app.h"

namespace {

LONGLONG LastReturn = 0;  // microseconds, when WaitFrame last returned (or InitGame ended)
bool FinePeriodAsked = false;

}  // namespace

// Counts turned into microseconds in two steps, so that a large count times a million does not
// overflow.
LONGLONG TimeMicroseconds() {
  LARGE_INTEGER count, frequency;
  if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0 || !QueryPerformanceCounter(&count))
    return (LONGLONG)GetTickCount() * 1000;
  LONGLONG f = frequency.QuadPart, c = count.QuadPart;
  return c / f * 1000000 + c % f * 1000000 / f;
}

void StartFrameWait() { LastReturn = TimeMicroseconds(); }

// Each sleep is rounded up to the next millisecond, so the wait never turns into polling; a
// frame that took longer than asked returns at once.
DWORD WaitFrame(DWORD milliseconds) {
  if (!FinePeriodAsked) {
    timeBeginPeriod(1);  // the real platform's sleeps are otherwise as coarse as 15.6 ms
    FinePeriodAsked = true;
  }
  LONGLONG target = LastReturn + (LONGLONG)milliseconds * 1000;
  LONGLONG now = TimeMicroseconds();
  while (now < target) {
    Sleep((DWORD)((target - now + 999) / 1000));
    now = TimeMicroseconds();
  }
  LONGLONG passed = (now - LastReturn) / 1000;
  LastReturn = now;
  return passed > 0xFFFFFFFFLL ? 0xFFFFFFFFu : (DWORD)passed;
}
