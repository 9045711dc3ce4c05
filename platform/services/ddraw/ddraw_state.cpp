#include "ddraw/ddraw_state.h"

ServiceState<DdrawState> DdrawService;

void DdrawStop() {
  DdrawState* ddraw = DdrawService.IfStarted();
  if (ddraw == nullptr) return;
  // What the program never released is reclaimed here. A back buffer goes with its primary,
  // so primaries and plain surfaces go first; their contexts and palettes go with them.
  for (bool backBuffers : {false, true})
    for (IDirectDrawSurface7* handle : ddraw->surfaces.Handles())
      if (DdrawSurface* s = ddraw->surfaces.Find(handle))
        if (s->isBackBuffer == backBuffers) DeleteSurface(s);
  DdrawService.Stop();
}
