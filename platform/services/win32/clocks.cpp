// Millisecond clocks from the monotonic clock, truncated to 32 bits so they wrap as the
// platform's do (about every 49.7 days).
//
// A frame that busy-waits on the clock would keep a core busy for nothing: when the program
// reads the clock again within the millisecond it last read, and has called nothing else of
// the layer since, the read sleeps until a later millisecond begins (an absolute sleep on the
// same monotonic clock, so it cannot end early; poll_planner.h says which) and returns that
// millisecond. The wait ends on the same tick as before, after a few wake-ups instead of
// millions of reads.
#include <errno.h>
#include <time.h>

#include "host/host_screen.h"
#include "replay/replay.h"
#include "seam_points.h"
#include "win32/kernel.h"
#include "win32/layer_clock.h"
#include "win32/poll_planner.h"

std::atomic<unsigned> TheLayerCallCount{0};

namespace {

const long long NsPerMs = 1000000;

PollPlanner Planner;

long long MonotonicNs() { return MonotonicNanoseconds(); }
void SleepUntilNs(long long ns) { SleepUntilNanoseconds(ns); }

DWORD ReadProgramClock() {
  uint32_t seam;
  if (SeamClock(&seam)) return seam;  // a test's time never sleeps
  long long ms = MonotonicNs() / NsPerMs;
  unsigned calls = TheLayerCallCount.load(std::memory_order_relaxed);
  long long wake = Planner.BeforeRead(ms, calls);
  if (wake >= 0) {
    HostPrepareScreens();  // the program waits: a new screen's memory is taken now
    SleepUntilNs(wake * NsPerMs);
    ms = MonotonicNs() / NsPerMs;
  }
  Planner.Answered(ms, calls);
  return (DWORD)ms;
}

// A reading as the game receives it: from the recording in a replay, recorded in a recording.
DWORD ProgramClock(uint8_t kind) {
  if (Replaying()) {
    DWORD ms = (DWORD)TakeRecord(kind).v[0];
    PaceReplayedMilliseconds(ms);
    return ms;
  }
  DWORD ms = ReadProgramClock();
  if (Recording()) {
    Record r;
    r.kind = kind;
    r.v[0] = ms;
    RecordValue(r);
  }
  return ms;
}

}  // namespace

long long MonotonicNanoseconds() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

void SleepUntilNanoseconds(long long ns) {
  struct timespec at = {(time_t)(ns / 1000000000LL), (long)(ns % 1000000000LL)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, NULL) == EINTR) {
  }
}

DWORD GetTickCount(void) { return ProgramClock(RECORD_TICK_COUNT); }
DWORD timeGetTime(void) { return ProgramClock(RECORD_TIME_GET_TIME); }

// Nanoseconds of the monotonic clock; while a test sets the time, its milliseconds.
BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
  CountLayerCall();
  if (Replaying()) {
    Record r = TakeRecord(RECORD_PERFORMANCE_COUNTER);
    if (r.v[0] == 0) return FALSE;
    if (count == NULL) ReplayMismatch("QueryPerformanceCounter(NULL)", RecordCallName(r.kind));
    count->QuadPart = r.v[1];
    PaceReplayedCounter(r.v[1]);
    return TRUE;
  }
  BOOL result = FALSE;
  if (count != NULL) {
    uint32_t seam;
    count->QuadPart = SeamClock(&seam) ? (LONGLONG)seam * NsPerMs : (LONGLONG)MonotonicNs();
    result = TRUE;
  }
  if (Recording()) {
    Record r;
    r.kind = RECORD_PERFORMANCE_COUNTER;
    r.v[0] = result;
    r.v[1] = result ? count->QuadPart : 0;
    RecordValue(r);
  }
  return result;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
  if (Replaying()) {
    Record r = TakeRecord(RECORD_PERFORMANCE_FREQUENCY);
    if (r.v[0] == 0) return FALSE;
    if (frequency == NULL) ReplayMismatch("QueryPerformanceFrequency(NULL)", RecordCallName(r.kind));
    frequency->QuadPart = r.v[1];
    NoteReplayedFrequency(r.v[1]);
    return TRUE;
  }
  BOOL result = FALSE;
  if (frequency != NULL) {
    frequency->QuadPart = 1000000000LL;
    result = TRUE;
  }
  if (Recording()) {
    Record r;
    r.kind = RECORD_PERFORMANCE_FREQUENCY;
    r.v[0] = result;
    r.v[1] = result ? frequency->QuadPart : 0;
    RecordValue(r);
  }
  return result;
}

// A test's time moves on by the sleep instead; a fast replay does not wait.
void Sleep(DWORD milliseconds) {
  CountLayerCall();
  if (Replaying() && ReplayFast()) return;
  if (SeamSleep(milliseconds) || milliseconds == 0) return;
  SleepUntilNs(MonotonicNs() + (long long)milliseconds * NsPerMs);
}

MMRESULT timeBeginPeriod(UINT milliseconds) { return milliseconds == 0 ? TIMERR_NOCANDO : TIMERR_NOERROR; }
MMRESULT timeEndPeriod(UINT milliseconds) { return milliseconds == 0 ? TIMERR_NOCANDO : TIMERR_NOERROR; }

DWORD ReadMilliseconds() {
  uint32_t seam;
  if (SeamClock(&seam)) return seam;
  return (DWORD)(MonotonicNs() / NsPerMs);
}

bool ClockRunsInRealTime() { return !SeamClock(NULL); }
