// Image and sprite copies onto a surface: sprites clipped to the screen and colour-keyed,
// images opaque, stretched images and sprites scaled.
#include <string.h>

#include "video/int_range.h"
#include "video/video.h"

namespace {

// The sprite clip in 64 bits, so that no sum of a position and a size wraps around.
void ClippedSprite(long long x, long long y, long long sourceLeft, long long sourceTop, long long width,
                   long long height, IDirectDrawSurface7* source, IDirectDrawSurface7* destination) {
  if (x + width < 0 || x > ScreenWidth || y + height < 0 || y > ScreenHeight) return;
  if (x < 0) sourceLeft -= x, width += x, x = 0;
  if (y < 0) sourceTop -= y, height += y, y = 0;
  if (x + width > ScreenWidth) width = ScreenWidth - x;
  if (y + height > ScreenHeight) height = ScreenHeight - y;
  if (destination == NULL || source == NULL) return;
  RECT r = {EdgeInRange(sourceLeft), EdgeInRange(sourceTop), EdgeInRange(sourceLeft + width),
            EdgeInRange(sourceTop + height)};
  destination->BltFast((DWORD)x, (DWORD)y, source, &r, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
}

}  // namespace

void PutSprite(int x, int y, int sourceLeft, int sourceTop, int width, int height, IDirectDrawSurface7* source) {
  PutSpriteOn(x, y, sourceLeft, sourceTop, width, height, source, pScreen);
}

void PutSpriteOn(int x, int y, int sourceLeft, int sourceTop, int width, int height, IDirectDrawSurface7* source,
                 IDirectDrawSurface7* destination) {
  if (!AppActive) return;
  ClippedSprite(x, y, sourceLeft, sourceTop, width, height, source, destination);
}

void PutImage(int x, int y, int sourceLeft, int sourceTop, int width, int height, IDirectDrawSurface7* source) {
  PutImageOn(x, y, sourceLeft, sourceTop, width, height, source, pScreen);
}

void PutImageOn(int x, int y, int sourceLeft, int sourceTop, int width, int height, IDirectDrawSurface7* source,
                IDirectDrawSurface7* destination) {
  if (!AppActive || destination == NULL || source == NULL) return;
  RECT r = {sourceLeft, sourceTop, EdgeInRange((long long)sourceLeft + width),
            EdgeInRange((long long)sourceTop + height)};
  destination->BltFast(x, y, source, &r, DDBLTFAST_NOCOLORKEY | DDBLTFAST_WAIT);
}

namespace {

// The destination's size: the screen's for pScreen, else the surface's own; false when it
// cannot be had.
bool DestinationSize(IDirectDrawSurface7* destination, long long* width, long long* height) {
  if (destination == pScreen) {
    *width = ScreenWidth;
    *height = ScreenHeight;
    return true;
  }
  DDSURFACEDESC2 desc;
  memset(&desc, 0, sizeof desc);
  desc.dwSize = sizeof desc;
  if (destination->GetSurfaceDesc(&desc) != 0) return false;
  *width = desc.dwWidth;
  *height = desc.dwHeight;
  return true;
}

// Clipped to the destination in destination pixels; the source rectangle is cut in proportion
// (start rounded down, end rounded up), which for an unscaled copy is the sprite clip.
// A scaled copy cut where no whole source pixel ends does not show the same pixels as the
// uncut one: source rectangles hold whole pixels, so the part left keeps up to one source
// pixel more than lies on the destination, and that part is scaled anew over the destination
// left. An edge that is not cut stays where the uncut copy has it; towards a cut edge the
// picture is squeezed by up to one source pixel. A cut on a source pixel's edge (an unscaled
// copy, or a cut of whole multiples of the scale) shows exactly the uncut pixels.
void ScaledCopy(int x, int y, int sourceLeft, int sourceTop, int sourceWidth, int sourceHeight, int destinationWidth,
                int destinationHeight, IDirectDrawSurface7* source, IDirectDrawSurface7* destination, DWORD flags) {
  if (!AppActive || destination == NULL || source == NULL) return;
  if (sourceWidth <= 0 || sourceHeight <= 0 || destinationWidth <= 0 || destinationHeight <= 0) return;
  long long edgeRight, edgeBottom;
  if (!DestinationSize(destination, &edgeRight, &edgeBottom)) return;
  long long dw = destinationWidth, dh = destinationHeight;
  long long cutLeft = x < 0 ? -(long long)x : 0, cutTop = y < 0 ? -(long long)y : 0;
  long long cutRight = (long long)x + dw - edgeRight, cutBottom = (long long)y + dh - edgeBottom;
  if (cutRight < 0) cutRight = 0;
  if (cutBottom < 0) cutBottom = 0;
  if (cutLeft + cutRight >= dw || cutTop + cutBottom >= dh) return;
  RECT d = {(LONG)(x + cutLeft), (LONG)(y + cutTop), (LONG)(x + dw - cutRight), (LONG)(y + dh - cutBottom)};
  RECT s = {EdgeInRange(sourceLeft + cutLeft * sourceWidth / dw), EdgeInRange(sourceTop + cutTop * sourceHeight / dh),
            EdgeInRange(sourceLeft + ((dw - cutRight) * sourceWidth + dw - 1) / dw),
            EdgeInRange(sourceTop + ((dh - cutBottom) * sourceHeight + dh - 1) / dh)};
  destination->Blt(&d, source, &s, flags | DDBLT_WAIT, NULL);
}

}  // namespace

void StretchImage(int x, int y, int sourceLeft, int sourceTop, int sourceWidth, int sourceHeight,
                  int destinationWidth, int destinationHeight, IDirectDrawSurface7* source) {
  ScaledCopy(x, y, sourceLeft, sourceTop, sourceWidth, sourceHeight, destinationWidth, destinationHeight, source,
             pScreen, 0);
}

void StretchImageOn(int x, int y, int sourceLeft, int sourceTop, int sourceWidth, int sourceHeight,
                    int destinationWidth, int destinationHeight, IDirectDrawSurface7* source,
                    IDirectDrawSurface7* destination) {
  ScaledCopy(x, y, sourceLeft, sourceTop, sourceWidth, sourceHeight, destinationWidth, destinationHeight, source,
             destination, 0);
}

void StretchSprite(int x, int y, int width, int height, int sourceLeft, int sourceTop, int sourceWidth,
                   int sourceHeight, IDirectDrawSurface7* source) {
  StretchSpriteOn(x, y, width, height, sourceLeft, sourceTop, sourceWidth, sourceHeight, source, pScreen);
}

void StretchSpriteOn(int x, int y, int width, int height, int sourceLeft, int sourceTop, int sourceWidth,
                     int sourceHeight, IDirectDrawSurface7* source, IDirectDrawSurface7* destination) {
  ScaledCopy(x, y, sourceLeft, sourceTop, sourceWidth, sourceHeight, width, height, source, destination,
             DDBLT_KEYSRC);
}
