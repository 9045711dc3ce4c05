#include "ddraw/display.h"
#include "win32/service_state.h"

namespace {
ServiceState<DdrawState> State;
}

DdrawState& Ddraw() { return State.Get(); }
DdrawState* DdrawIfStarted() { return State.IfStarted(); }

void DdrawStop() {
  DdrawState* ddraw = State.IfStarted();
  if (ddraw == nullptr) return;
  // What the program never released is reclaimed here. A back buffer goes with its primary,
  // so primaries and plain surfaces go first; their contexts and palettes go with them.
  for (bool backBuffers : {false, true})
    for (IDirectDrawSurface7* handle : ddraw->surfaces.Handles())
      if (DdrawSurface* s = ddraw->surfaces.Find(handle))
        if (s->isBackBuffer == backBuffers) DeleteSurface(s);
  State.Stop();
}
