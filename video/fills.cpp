// Rectangle fills with one colour: whole, or cut to a clip window. Each is one colour fill
// of the device, which refuses a rectangle that is empty or leaves the surface.
#include <string.h>

#include "video/video.h"

namespace {

void FillRect(IDirectDrawSurface7* surface, LONG left, LONG top, LONG right, LONG bottom, PixelColor colour) {
  if (surface == NULL) return;
  DDBLTFX fx;
  memset(&fx, 0, sizeof fx);
  fx.dwSize = sizeof fx;
  fx.dwFillColor = colour;
  RECT r = {left, top, right, bottom};
  surface->Blt(&r, NULL, NULL, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

int Larger(int a, int b) { return a > b ? a : b; }
int Smaller(int a, int b) { return a < b ? a : b; }

}  // namespace

void FillRectangle(int x, int y, int width, int height, PixelColor colour) {
  FillRectangleOn(x, y, width, height, colour, pScreen);
}

void FillRectangleOn(int x, int y, int width, int height, PixelColor colour, IDirectDrawSurface7* surface) {
  if (!AppActive) return;
  FillRect(surface, x, y, x + width, y + height, colour);
}

void FillRectangleClipped(int x, int y, int width, int height, int clipLeft, int clipTop, int clipWidth,
                          int clipHeight, PixelColor colour) {
  FillRectangleClippedOn(x, y, width, height, clipLeft, clipTop, clipWidth, clipHeight, colour, pScreen);
}

void FillRectangleClippedOn(int x, int y, int width, int height, int clipLeft, int clipTop, int clipWidth,
                            int clipHeight, PixelColor colour, IDirectDrawSurface7* surface) {
  if (!AppActive) return;
  FillRect(surface, Larger(x, clipLeft), Larger(y, clipTop), Smaller(x + width, clipLeft + clipWidth),
           Smaller(y + height, clipTop + clipHeight), colour);
}
