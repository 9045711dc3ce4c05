// Surfaces of the toy's own: a badge drawn with the ...On operations and keyed like a sheet,
// and a colour ramp written straight into a surface's memory.
#include <vector>

#include "pictures.h"

IDirectDrawSurface7* pBadge;
IDirectDrawSurface7* pRamp;

// The badge: a bevelled plate with stripes cut to its inside, a clipped frame and a gem; its
// corners are ColorKey, so PutSprite leaves them out.
void ComposeBadge() {
  if (pBadge == NULL) pBadge = CreateOffscreenSurface(BadgeWidth, BadgeHeight);
  if (pBadge == NULL) return;
  ClearSurface(pBadge);
  IDirectDrawSurface7* b = pBadge;
  FillRectangleOn(0, 0, BadgeWidth, BadgeHeight, ColorKey, b);
  FillRectangleOn(4, 4, BadgeWidth - 8, BadgeHeight - 8, MakeColor(60, 70, 110), b);
  DrawBevelOn(4, 4, BadgeWidth - 8, BadgeHeight - 8, Light, Shadow, b);
  for (int i = 0; i < 6; i++)  // diagonal-ish stripes, cut to the plate's inside
    FillRectangleClippedOn(-20 + i * 22, 8 + i * 8, 40, 6, 6, 6, BadgeWidth - 12, BadgeHeight - 12,
                           MakeColor(90, 100, 150), b);
  // A frame larger than the plate: only the edges inside the window are drawn.
  DrawFrameClippedOn(10, -10, BadgeWidth - 20, BadgeHeight, 6, 6, BadgeWidth - 12, BadgeHeight - 12,
                     MakeColor(250, 220, 60), b);
  DrawFrameOn(0, 0, BadgeWidth, BadgeHeight, Light, b);
  PutSpriteOn((BadgeWidth - CellSize) / 2, (BadgeHeight - CellSize) / 2, CellLeft(CELL_GEM), 0, CellSize,
              CellSize, pSheet, b);
  SetSurfaceColorKey(b);
}

// Red rises and green falls along the ramp, blue stays; each column is one MakeColor value
// stored in the display's own depth.
void WriteRamp() {
  if (pRamp == NULL) pRamp = CreateOffscreenSurface(RampWidth, RampHeight);
  if (pRamp == NULL) return;
  std::vector<PixelColor> column(RampWidth);
  for (int x = 0; x < RampWidth; x++) column[x] = MakeColor(x, 255 - x, 128);
  int pitch = 0, height = 0;
  if (!GetSurfacePitch(pRamp, pitch, height)) return;
  BYTE* memory = (BYTE*)LockSurface(pRamp);
  if (memory == NULL) return;
  for (int y = 0; y < height && y < RampHeight; y++) {
    BYTE* row = memory + (size_t)y * pitch;
    for (int x = 0; x < RampWidth; x++) {
      if (ScreenBits == 8) row[x] = (BYTE)column[x];
      else if (ScreenBits == 16) ((WORD*)row)[x] = (WORD)column[x];
      else ((DWORD*)row)[x] = column[x];
    }
  }
  UnlockSurface(pRamp);
}
