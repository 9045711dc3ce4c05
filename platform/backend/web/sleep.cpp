// A program that sleeps in the page hands the thread to the browser for that long (ASYNCIFY):
// the C library's own sleep spins on the page's only thread, holding the page and a processor
// (the message box pauses between its turns so). This nanosleep takes the C library's place;
// usleep and the rest sleep through it.
#include <emscripten.h>
#include <errno.h>
#include <time.h>

extern "C" int nanosleep(const struct timespec* request, struct timespec* remaining) {
  if (request == NULL || request->tv_sec < 0 || request->tv_nsec < 0 || request->tv_nsec > 999999999L) {
    errno = EINVAL;
    return -1;
  }
  double ms = (double)request->tv_sec * 1000.0 + (double)request->tv_nsec / 1e6;
  emscripten_sleep((unsigned int)(ms + 0.999));  // at least as long as asked
  if (remaining) *remaining = timespec{0, 0};
  return 0;
}
