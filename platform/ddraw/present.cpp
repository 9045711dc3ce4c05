// Anything drawn on the primary is shown at once: there is no flip and no wait for the
// vertical blank.
#include "ddraw/display.h"
#include "sdl/screen.h"

void PresentPrimary() {
  IDirectDrawSurface7* primary = TheDisplay.primary;
  if (primary == NULL || TheDisplay.window == NULL) return;
  PixelBuffer view = primary->buffer;
  view.palette = SurfacePalette(primary);
  SdlPresentScreen(TheDisplay.window, view);
}
