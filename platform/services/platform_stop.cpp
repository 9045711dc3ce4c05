#include "platform_stop.h"

#include "ddraw/display.h"
#include "gdi/gdi_state.h"

void PlatformStop() {
  // Each service stops before the ones it uses: surfaces give back their device contexts
  // before the drawing service ends.
  DdrawStop();
  GdiStop();
}
