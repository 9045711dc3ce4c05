// Rectangle fills with one colour: whole, or cut to a clip window. Each is one colour fill
// of the device, which refuses a rectangle that is empty or leaves the surface.
#include <string.h>

#include "video/int_range.h"
#include "video/video.h"

namespace {

void FillRect(IDirectDrawSurface7* surface, long long left, long long top, long long right, long long bottom,
              PixelColor colour) {
  if (surface == NULL) return;
  DDBLTFX fx;
  memset(&fx, 0, sizeof fx);
  fx.dwSize = sizeof fx;
  fx.dwFillColor = colour;
  RECT r = {EdgeInRange(left), EdgeInRange(top), EdgeInRange(right), EdgeInRange(bottom)};
  surface->Blt(&r, NULL, NULL, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

long long Larger(long long a, long long b) { return a > b ? a : b; }
long long Smaller(long long a, long long b) { return a < b ? a : b; }

}  // namespace

void FillRectangle(int x, int y, int width, int height, PixelColor colour) {
  FillRectangleOn(x, y, width, height, colour, pScreen);
}

void FillRectangleOn(int x, int y, int width, int height, PixelColor colour, IDirectDrawSurface7* surface) {
  if (!AppActive) return;
  FillRect(surface, x, y, (long long)x + width, (long long)y + height, colour);
}

void FillRectangleClipped(int x, int y, int width, int height, int clipLeft, int clipTop, int clipWidth,
                          int clipHeight, PixelColor colour) {
  FillRectangleClippedOn(x, y, width, height, clipLeft, clipTop, clipWidth, clipHeight, colour, pScreen);
}

void FillRectangleClippedOn(int x, int y, int width, int height, int clipLeft, int clipTop, int clipWidth,
                            int clipHeight, PixelColor colour, IDirectDrawSurface7* surface) {
  if (!AppActive) return;
  FillRect(surface, Larger(x, clipLeft), Larger(y, clipTop), Smaller((long long)x + width, (long long)clipLeft + clipWidth),
           Smaller((long long)y + height, (long long)clipTop + clipHeight), colour);
}
