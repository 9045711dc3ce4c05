// A program that sleeps in the page hands the thread to the browser for that long (ASYNCIFY).
// The C library's own sleeps spin on the page's only thread, holding the page and a processor,
// and take an absolute time (TIMER_ABSTIME, as the clocks' sleep to the next millisecond asks)
// for a duration: from the clock's start, hours. These take their place; usleep and the rest
// sleep through them. The page's sleep is its own (web_sleep): a timer set by the program woken
// by a timer would be held to 4 ms by the browser after a few in a row, so the frame's wait of
// 10 one-millisecond sleeps took 13 or more.
#include <emscripten.h>
#include <errno.h>
#include <time.h>

#include "web/page_calls.h"

namespace {

double Milliseconds(const struct timespec& t) { return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6; }

bool Valid(const struct timespec* t) { return t != NULL && t->tv_sec >= 0 && t->tv_nsec >= 0 && t->tv_nsec <= 999999999L; }

}  // namespace

extern "C" int clock_nanosleep(clockid_t clock, int flags, const struct timespec* request, struct timespec* remaining) {
  if (!Valid(request)) return EINVAL;
  struct timespec now;
  if (clock_gettime(clock, &now) != 0) return EINVAL;
  // The browser's timers may end a little early: the sleep goes on until the time is reached.
  double end = (flags & TIMER_ABSTIME) ? Milliseconds(*request) : Milliseconds(now) + Milliseconds(*request);
  for (double left = end - Milliseconds(now); left > 0; left = end - Milliseconds(now)) {
    web_sleep(left);
    clock_gettime(clock, &now);
  }
  if (remaining && !(flags & TIMER_ABSTIME)) *remaining = timespec{0, 0};
  return 0;
}

extern "C" int nanosleep(const struct timespec* request, struct timespec* remaining) {
  int error = clock_nanosleep(CLOCK_MONOTONIC, 0, request, remaining);
  if (error == 0) return 0;
  errno = error;
  return -1;
}
