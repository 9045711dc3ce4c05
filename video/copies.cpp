// Image and sprite copies onto a surface: sprites clipped to the screen and colour-keyed,
// images opaque, stretched images scaled.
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
  if (!AppActive || pScreen == NULL || source == NULL) return;
  RECT r = {sourceLeft, sourceTop, EdgeInRange((long long)sourceLeft + width),
            EdgeInRange((long long)sourceTop + height)};
  pScreen->BltFast(x, y, source, &r, DDBLTFAST_NOCOLORKEY | DDBLTFAST_WAIT);
}

// Clipped to the screen in destination pixels; the source rectangle is cut in proportion
// (start rounded down, end rounded up), which for an unscaled copy is the sprite clip.
// A scaled copy cut where no whole source pixel ends does not show the same pixels as the
// uncut one: source rectangles hold whole pixels, so the part left keeps up to one source
// pixel more than lies on the screen, and that part is scaled anew over the destination
// left. An edge that is not cut stays where the uncut copy has it; towards a cut edge the
// picture is squeezed by up to one source pixel. A cut on a source pixel's edge (an unscaled
// copy, or a cut of whole multiples of the scale) shows exactly the uncut pixels.
void StretchImage(int x, int y, int sourceLeft, int sourceTop, int sourceWidth, int sourceHeight,
                  int destinationWidth, int destinationHeight, IDirectDrawSurface7* source) {
  if (!AppActive || pScreen == NULL || source == NULL) return;
  if (sourceWidth <= 0 || sourceHeight <= 0 || destinationWidth <= 0 || destinationHeight <= 0) return;
  long long dw = destinationWidth, dh = destinationHeight;
  long long cutLeft = x < 0 ? -(long long)x : 0, cutTop = y < 0 ? -(long long)y : 0;
  long long cutRight = (long long)x + dw - ScreenWidth, cutBottom = (long long)y + dh - ScreenHeight;
  if (cutRight < 0) cutRight = 0;
  if (cutBottom < 0) cutBottom = 0;
  if (cutLeft + cutRight >= dw || cutTop + cutBottom >= dh) return;
  RECT d = {(LONG)(x + cutLeft), (LONG)(y + cutTop), (LONG)(x + dw - cutRight), (LONG)(y + dh - cutBottom)};
  RECT s = {(LONG)(sourceLeft + cutLeft * sourceWidth / dw), (LONG)(sourceTop + cutTop * sourceHeight / dh),
            (LONG)(sourceLeft + ((dw - cutRight) * sourceWidth + dw - 1) / dw),
            (LONG)(sourceTop + ((dh - cutBottom) * sourceHeight + dh - 1) / dh)};
  pScreen->Blt(&d, source, &s, DDBLT_WAIT, NULL);
}
