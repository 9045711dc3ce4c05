// Loaded into a program with LD_PRELOAD by bench/x11/x11_bench.py: counts the frames it presents
// through SDL and reports on file descriptor 3, one line each:
//   first NS CPU_NS                the end of the first present (monotonic clock), processor time
//   start NS                       the end of present number PRESENT_WATCH_WARMUP (10)
//   end NS CPU_NS FRAMES MAXRSS_KB after PRESENT_WATCH_SECONDS from start: the process's
//                                  processor time (every thread) and the frames since start
// then ends the process. With PRESENT_WATCH_SECONDS 0 it ends after the first line.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

static long long Frames, StartNs, StartCpuNs;

static long long Read(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static double Setting(const char* name, double otherwise) {
  const char* v = getenv(name);
  return v && v[0] ? atof(v) : otherwise;
}

static void Presented(void) {
  long long now = Read(CLOCK_MONOTONIC);
  long long warmUp = (long long)Setting("PRESENT_WATCH_WARMUP", 10);
  double seconds = Setting("PRESENT_WATCH_SECONDS", 0);
  Frames++;
  if (Frames == 1) {
    dprintf(3, "first %lld %lld\n", now, Read(CLOCK_PROCESS_CPUTIME_ID));
    if (seconds <= 0) _exit(0);
  }
  if (Frames == warmUp) {
    StartNs = now;
    StartCpuNs = Read(CLOCK_PROCESS_CPUTIME_ID);
    dprintf(3, "start %lld\n", now);
  } else if (Frames > warmUp && now - StartNs >= (long long)(seconds * 1e9)) {
    long long cpu = Read(CLOCK_PROCESS_CPUTIME_ID) - StartCpuNs;
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    dprintf(3, "end %lld %lld %lld %ld\n", now - StartNs, cpu, Frames - warmUp, usage.ru_maxrss);
    _exit(0);
  }
}

#define NEXT(name) ((name##_t)dlsym(RTLD_NEXT, #name))
typedef int (*SDL_UpdateWindowSurface_t)(SDL_Window*);
typedef int (*SDL_UpdateWindowSurfaceRects_t)(SDL_Window*, const SDL_Rect*, int);
typedef void (*SDL_RenderPresent_t)(SDL_Renderer*);

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static SDL_UpdateWindowSurface_t next;
  if (!next) next = NEXT(SDL_UpdateWindowSurface);
  int result = next(window);
  Presented();
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static SDL_UpdateWindowSurfaceRects_t next;
  if (!next) next = NEXT(SDL_UpdateWindowSurfaceRects);
  int result = next(window, rects, count);
  Presented();
  return result;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static SDL_RenderPresent_t next;
  if (!next) next = NEXT(SDL_RenderPresent);
  next(renderer);
  Presented();
}
