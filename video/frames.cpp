// One-pixel rectangle outlines: each edge is a fill of its own, bottom and right first,
// so the top and left edges own three of the corners.
#include <string.h>

#include "video/video.h"

namespace {

void Edge(IDirectDrawSurface7* surface, DDBLTFX& fx, LONG left, LONG top, LONG right, LONG bottom) {
  RECT r = {left, top, right, bottom};
  surface->Blt(&r, NULL, NULL, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

void Outline(int x, int y, int width, int height, PixelColor topLeft, PixelColor bottomRight,
             IDirectDrawSurface7* surface) {
  if (!AppActive || surface == NULL) return;
  DDBLTFX fx;
  memset(&fx, 0, sizeof fx);
  fx.dwSize = sizeof fx;
  fx.dwFillColor = bottomRight;
  Edge(surface, fx, x, y + height - 1, x + width, y + height);
  Edge(surface, fx, x + width - 1, y, x + width, y + height);
  fx.dwFillColor = topLeft;
  Edge(surface, fx, x, y, x + width, y + 1);
  Edge(surface, fx, x, y, x + 1, y + height);
}

}  // namespace

void DrawFrame(int x, int y, int width, int height, PixelColor colour) {
  Outline(x, y, width, height, colour, colour, pScreen);
}

void DrawFrameOn(int x, int y, int width, int height, PixelColor colour, IDirectDrawSurface7* surface) {
  Outline(x, y, width, height, colour, colour, surface);
}

void DrawBevel(int x, int y, int width, int height, PixelColor topLeftColour, PixelColor bottomRightColour) {
  Outline(x, y, width, height, topLeftColour, bottomRightColour, pScreen);
}

void DrawBevelOn(int x, int y, int width, int height, PixelColor topLeftColour, PixelColor bottomRightColour,
                 IDirectDrawSurface7* surface) {
  Outline(x, y, width, height, topLeftColour, bottomRightColour, surface);
}

void DrawFrameClipped(int x, int y, int width, int height, int clipLeft, int clipTop, int clipWidth,
                      int clipHeight, PixelColor colour) {
  DrawFrameClippedOn(x, y, width, height, clipLeft, clipTop, clipWidth, clipHeight, colour, pScreen);
}

// An edge is drawn when its own row or column lies inside the window below its first row or
// right of its first column; of it, only the part inside the window.
void DrawFrameClippedOn(int x, int y, int width, int height, int clipLeft, int clipTop, int clipWidth,
                        int clipHeight, PixelColor colour, IDirectDrawSurface7* surface) {
  bool top = clipTop < y && y < clipTop + clipHeight;
  bool bottom = clipTop < y + height - 1 && y + height - 1 < clipTop + clipHeight;
  bool left = clipLeft < x && x < clipLeft + clipWidth;
  bool right = clipLeft < x + width - 1 && x + width - 1 < clipLeft + clipWidth;
  if (x < 0) width += x, x = 0;
  if (y < 0) height += y, y = 0;
  if (x < clipLeft) width -= clipLeft - x, x = clipLeft;
  if (x + width > clipLeft + clipWidth) width = clipLeft + clipWidth - x;
  if (y < clipTop) height -= clipTop - y, y = clipTop;
  if (y + height > clipTop + clipHeight) height = clipTop + clipHeight - y;
  if (top) FillRectangleOn(x, y, width, 1, colour, surface);
  if (bottom) FillRectangleOn(x, y + height - 1, width, 1, colour, surface);
  if (left) FillRectangleOn(x, y, 1, height, colour, surface);
  if (right) FillRectangleOn(x + width - 1, y, 1, height, colour, surface);
}
