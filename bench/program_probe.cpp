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

#include "app/app.h"
#include "platform/testing/seam.h"
#include "scene/scene.h"

extern char** environ;

namespace {

const int ReportFd = 3;
const char* const ProbeFlags[] = {"--probe-startup", "--probe-memory"};

ProbeKind Kind;
int FirstFramePeek = 0;  // the message peek that followed the first frame
bool Reported = false;

long long NowNs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

void Report(long long value) {
  char line[32];
  int n = snprintf(line, sizeof line, "%lld\n", value);
  if (write(ReportFd, line, (size_t)n) != n) _exit(2);
  Reported = true;
  QuitRequest = 1;  // the program ends after one more frame, as on Esc
}

// The main loop peeks once per turn and runs a frame after it: the first frame is over when
// the ship's animation has left its first strip frame.
void OnPeek(int peek) {
  if (Reported) return;
  if (FirstFramePeek == 0) {
    if (Ship.frames.empty() || Ship.current == Ship.frames.begin()) return;
    FirstFramePeek = peek;
    if (Kind == ProbeStartup) Report(NowNs());
    return;
  }
  if (Kind == ProbeMemory && peek - FirstFramePeek + 1 >= ProbeFrames) {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    Report(usage.ru_maxrss);  // kilobytes
  }
}

}  // namespace

int RunProbe(ProbeKind kind) {
  Kind = kind;
  if (chdir(GAME_SOURCE_DIR) != 0) return 1;
  TestOnPeekMessage(OnPeek);
  // A thousand real frames would take ten seconds of waiting: the seam's clock moves 10 ms
  // a read instead. Start-up keeps the real clock and so the first frame's real wait.
  if (kind == ProbeMemory) TestSetClock(0, 10);
  char commandLine[] = "";
  return WinMain((HINSTANCE)GetModuleHandleA(NULL), NULL, commandLine, SW_SHOWNORMAL);
}

bool MeasureProbe(const char* self, ProbeKind kind, double* value) {
  int channel[2];
  if (pipe(channel) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, channel[0]);  // first: it may be descriptor 3
  posix_spawn_file_actions_adddup2(&actions, channel[1], ReportFd);
  char* argv[] = {const_cast<char*>(self), const_cast<char*>(ProbeFlags[kind]), NULL};
  pid_t child;
  long long started = NowNs();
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
  if (text.empty()) return false;
  long long reported = atoll(text.c_str());
  *value = kind == ProbeStartup ? (reported - started) / 1e6 : reported / 1024.0;
  return true;
}

bool IsProbeFlag(const char* flag, ProbeKind* kind) {
  for (int k = 0; k < 2; k++)
    if (strcmp(flag, ProbeFlags[k]) == 0) {
      *kind = (ProbeKind)k;
      return true;
    }
  return false;
}
