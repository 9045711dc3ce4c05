#include "bench/program_probe.h"

#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "platform/testing/seam.h"
#include "scene/scene.h"

extern char** environ;

namespace {

const int ReportFd = 3;
const char* const ProbeFlags[] = {"--probe-startup", "--probe-memory", "--probe-paced", "--probe-minimised",
                                    "--probe-unpaced"};
const int ProbeKinds = sizeof ProbeFlags / sizeof ProbeFlags[0];
const int WarmUpFrames = 10;  // the paced program is watched from its tenth frame on

ProbeKind Kind;
int FirstFramePeek = 0;  // the message peek that followed the first frame
bool Reported = false;

// What the paced and the minimised probes watch.
struct Watch {
  long long startNs = 0;  // 0: not started
  long long startCpuNs = 0;
  long long lastPeekNs = 0;
  long long shortestNs = 0;
  long long turns = 0;
};
Watch Watched;

long long Read(clockid_t clock) {
  timespec t;
  clock_gettime(clock, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

long long NowNs() { return Read(CLOCK_MONOTONIC); }
long long CpuNs() { return Read(CLOCK_PROCESS_CPUTIME_ID); }  // every thread of the process

void Report(const std::vector<long long>& values) {
  std::string line;
  for (long long v : values) line += std::to_string(v) + " ";
  line += "\n";
  if (write(ReportFd, line.data(), line.size()) != (ssize_t)line.size()) _exit(2);
  Reported = true;
  QuitRequest = 1;  // the program ends after one more frame, as on Esc
}

void StartWatch(long long now) {
  Watched.startNs = now;
  Watched.startCpuNs = CpuNs();
  Watched.lastPeekNs = now;
}

// While frames run, each turn of the main loop is one frame, so the time between two peeks
// is a frame's.
void WatchPaced(int peek) {
  long long now = NowNs();
  if (Watched.startNs == 0) {
    if (peek - FirstFramePeek >= WarmUpFrames) StartWatch(now);
    return;
  }
  long long turn = now - Watched.lastPeekNs;
  if (Watched.turns == 0 || turn < Watched.shortestNs) Watched.shortestNs = turn;
  Watched.turns++;
  Watched.lastPeekNs = now;
  if (now - Watched.startNs >= (long long)(ProbeSeconds * 1e9))
    Report({CpuNs() - Watched.startCpuNs, now - Watched.startNs, Watched.turns, Watched.shortestNs});
}

// Minimised once the first frame is shown; watched from a tenth of a second after the program
// has seen it.
void WatchMinimised(int peek) {
  long long now = NowNs();
  if (peek == FirstFramePeek) TestInjectMinimise(MainWindow);
  if (Watched.startNs == 0) {
    if (AppActive) return;
    if (Watched.lastPeekNs == 0) Watched.lastPeekNs = now;
    if (now - Watched.lastPeekNs >= 100000000LL) StartWatch(now);
    return;
  }
  if (now - Watched.startNs < (long long)(ProbeSeconds * 1e9)) return;
  Report({CpuNs() - Watched.startCpuNs, now - Watched.startNs});
  PostQuitMessage(0);  // no frames run to see QuitRequest
}

// The main loop peeks once per turn and runs a frame after it: the first frame is over when
// the ship's animation has left its first strip frame.
void OnPeek(int peek) {
  if (Reported) return;
  if (FirstFramePeek == 0) {
    if (Ship.frames.empty() || Ship.current == Ship.frames.begin()) return;
    FirstFramePeek = peek;
    if (Kind == ProbeStartup) {
      Report({NowNs()});
      return;
    }
  }
  switch (Kind) {
    case ProbeMemory:
      if (peek - FirstFramePeek + 1 >= ProbeFrames) {
        rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        Report({usage.ru_maxrss});  // kilobytes
      }
      break;
    case ProbePaced: WatchPaced(peek); break;
    case ProbeMinimised: WatchMinimised(peek); break;
    case ProbeStartup:
    case ProbeUnpaced: break;
  }
}

// Starts the child, collects the numbers of its report line and the time it was started.
bool RunChild(const char* self, ProbeKind kind, std::vector<long long>* reported, long long* started) {
  int channel[2];
  if (pipe(channel) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, channel[0]);  // first: it may be descriptor 3
  posix_spawn_file_actions_adddup2(&actions, channel[1], ReportFd);
  char* argv[] = {const_cast<char*>(self), const_cast<char*>(ProbeFlags[kind]), NULL};
  pid_t child;
  *started = NowNs();
  int failed = posix_spawn(&child, self, &actions, NULL, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(channel[1]);
  if (failed) {
    close(channel[0]);
    return false;
  }
  std::string text;
  char buffer[64];
  ssize_t n;
  while ((n = read(channel[0], buffer, sizeof buffer)) > 0) text.append(buffer, (size_t)n);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  reported->clear();
  const char* p = text.c_str();
  for (char* end;; p = end) {
    long long v = strtoll(p, &end, 10);
    if (end == p) break;
    reported->push_back(v);
  }
  return !reported->empty();
}

}  // namespace

int RunProbe(ProbeKind kind) {
  Kind = kind;
  if (chdir(GAME_SOURCE_DIR) != 0) return 1;
  TestOnPeekMessage(OnPeek);
  // A thousand real frames would take ten seconds of waiting: the seam's clock moves 10 ms
  // a read instead. The other probes keep the real clock and so the frames' real waits.
  if (kind == ProbeMemory || kind == ProbeUnpaced) TestSetClock(0, 10);
  char commandLine[] = "";
  return WinMain((HINSTANCE)GetModuleHandleA(NULL), NULL, commandLine, SW_SHOWNORMAL);
}

bool MeasureProbe(const char* self, ProbeKind kind, double* value) {
  std::vector<long long> reported;
  long long started;
  if (!RunChild(self, kind, &reported, &started)) return false;
  *value = kind == ProbeStartup ? (reported[0] - started) / 1e6 : reported[0] / 1024.0;
  return true;
}

bool MeasurePaced(const char* self, PacedFigures* figures) {
  std::vector<long long> r;  // processor time, wall time, frames, shortest frame (ns)
  long long started;
  if (!RunChild(self, ProbePaced, &r, &started) || r.size() != 4 || r[1] <= 0 || r[2] <= 0) return false;
  figures->cpuPerFrameMs = r[0] / 1e6 / (double)r[2];
  figures->corePercent = 100.0 * (double)r[0] / (double)r[1];
  figures->framesPerSecond = (double)r[2] * 1e9 / (double)r[1];
  figures->shortestFrameMs = r[3] / 1e6;
  return true;
}

bool MeasureMinimised(const char* self, double* corePercent) {
  std::vector<long long> r;  // processor time, wall time (ns)
  long long started;
  if (!RunChild(self, ProbeMinimised, &r, &started) || r.size() != 2 || r[1] <= 0) return false;
  *corePercent = 100.0 * (double)r[0] / (double)r[1];
  return true;
}

bool IsProbeFlag(const char* flag, ProbeKind* kind) {
  for (int k = 0; k < ProbeKinds; k++)
    if (strcmp(flag, ProbeFlags[k]) == 0) {
      *kind = (ProbeKind)k;
      return true;
    }
  return false;
}
