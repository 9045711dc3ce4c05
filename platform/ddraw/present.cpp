// Anything drawn on the primary is shown at once: there is no flip and no wait for the
// vertical blank.
#include "ddraw/display.h"
#include "sdl/screen.h"

void PresentPrimary() {
  DdrawState& ddraw = Ddraw();
  DdrawSurface* primary = ddraw.primary;
  if (primary == NULL || ddraw.window == NULL) return;
  PixelBuffer view = primary->buffer;
  view.palette = SurfacePalette(primary);
  SdlPresentScreen(ddraw.window, view);
}
