#include "platform_entry.h"

#include <stdio.h>
#include <stdlib.h>

#include "ddraw/ddraw_state.h"
#include "dinput/dinput_state.h"
#include "dsound/dsound_state.h"
#include "gdi/gdi_state.h"
#include "host/host_backend.h"
#include "replay/replay.h"
#include "win32/descriptor_limit.h"
#include "win32/win32_state.h"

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
