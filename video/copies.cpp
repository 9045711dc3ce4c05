// Image and sprite copies onto a surface: sprites clipped to the screen and colour-keyed,
// images opaque, stretched images scaled.
#include "video/video.h"

void PutSprite(int x, int y, int sourceLeft, int sourceTop, int width, int height, IDirectDrawSurface7* source) {
  PutSpriteOn(x, y, sourceLeft, sourceTop, width, height, source, pScreen);
}

void PutSpriteOn(int x, int y, int sourceLeft, int sourceTop, int width, int height, IDirectDrawSurface7* source,
                 IDirectDrawSurface7* destination) {
  if (!AppActive) return;
  if (x + width < 0 || x > ScreenWidth || y + height < 0 || y > ScreenHeight) return;
  if (x < 0) sourceLeft -= x, width += x, x = 0;
  if (y < 0) sourceTop -= y, height += y, y = 0;
  if (x + width > ScreenWidth) width = ScreenWidth - x;
  if (y + height > ScreenHeight) height = ScreenHeight - y;
  if (destination == NULL || source == NULL) return;
  RECT r = {sourceLeft, sourceTop, sourceLeft + width, sourceTop + height};
  destination->BltFast(x, y, source, &r, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
}

void PutImage(int x, int y, int sourceLeft, int sourceTop, int width, int height, IDirectDrawSurface7* source) {
  if (!AppActive || pScreen == NULL || source == NULL) return;
  RECT r = {sourceLeft, sourceTop, sourceLeft + width, sourceTop + height};
  pScreen->BltFast(x, y, source, &r, DDBLTFAST_NOCOLORKEY | DDBLTFAST_WAIT);
}

// Clipped to the screen in destination pixels; the source rectangle is cut in proportion
// (start rounded down, end rounded up), which for an unscaled copy is the sprite clip.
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
