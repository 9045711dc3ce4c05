#include "platform_entry.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>

#include "ddraw/ddraw_state.h"
#include "dinput/dinput_state.h"
#include "dsound/dsound_state.h"
#include "gdi/gdi_state.h"
#include "host/host_backend.h"
#include "replay/replay.h"
#include "win32/win32_state.h"

namespace {

// The open-file limit, checked as the program starts. Below a handful of free descriptors the
// display's connection, the font configuration, the pictures and the screenshot cannot all be
// opened, and each of those failures is quiet on its own (a sprite sheet that cannot be opened
// is left out, text without a font is not drawn): the program would run for ever showing no
// scene. So a soft limit that leaves too few is raised as far as needed where the hard one
// allows, and a limit that still leaves too few ends the program with a line that says so.
#ifndef __EMSCRIPTEN__
const int MinimumFreeDescriptors = 16;

// Descriptors in use below the limit.
long OpenDescriptors(long limit) {
  long open = 0;
  for (long fd = 0; fd < limit; fd++)
    if (fcntl((int)fd, F_GETFD) != -1) open++;
  return open;
}
#endif

// Whether the process may open enough files to run: MinimumFreeDescriptors free under the
// limit, the soft limit raised for them where the hard one allows. False, with why in one
// line, when not.
bool EnoughDescriptors(char* why, int whySize) {
#ifdef __EMSCRIPTEN__
  (void)why, (void)whySize;
  return true;
#else
  struct rlimit limit;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return true;  // nothing known: the program tries
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= 4096) return true;
  long open = OpenDescriptors((long)limit.rlim_cur);
  if ((long)limit.rlim_cur - open >= MinimumFreeDescriptors) return true;
  rlim_t needed = (rlim_t)(open + MinimumFreeDescriptors);
  if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= needed) {
    struct rlimit raised = {needed, limit.rlim_max};
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) return true;
  }
  snprintf(why, (size_t)whySize, "the limit of open files (%ld, %ld of them in use) is too low: the program needs %d free",
           (long)limit.rlim_cur, open, MinimumFreeDescriptors);
  return false;
#endif
}

}  // namespace

void PlatformStart() {
  char why[160];
  if (!EnoughDescriptors(why, (int)sizeof why)) {
    fprintf(stderr, "cannot run: %s\n", why);
    exit(1);
  }
  HostStart();
  ReplayStart();
}

void PlatformStop() {
  // Each service stops before the ones it uses: sound and joysticks first, then the surfaces
  // (which give back their device contexts) before the drawing service, and the windows last.
  DsoundStop();
  DinputStop();
  DdrawStop();
  GdiStop();
  Win32Stop();
  // The recording's end goes after everything the teardown may still have recorded.
  ReplayStop();
  // Last, the backend under them all.
  HostStop();
}
