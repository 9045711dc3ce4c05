// One-pixel rectangle outlines: each edge is a fill of its own, bottom and right first,
// so the top and left edges own three of the corners.
#include <string.h>

#include "video/int_range.h"
#include "video/video.h"

namespace {

void Edge(IDirectDrawSurface7* surface, DDBLTFX& fx, long long left, long long top, long long right,
          long long bottom) {
  RECT r = {EdgeInRange(left), EdgeInRange(top), EdgeInRange(right), EdgeInRange(bottom)};
  surface->Blt(&r, NULL, NULL, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

// In 64 bits, so that no edge wraps around (int_range.h).
void Outline(long long x, long long y, long long width, long long height, PixelColor topLeft,
             PixelColor bottomRight, IDirectDrawSurface7* surface) {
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

// The clipped outline's steps, in 64 bits so that no sum wraps around; each edge is then
// a fill of the cut values, which lie in the window or off every surface (int_range.h).
void ClippedOutline(long long x, long long y, long long width, long long height, long long clipLeft,
                    long long clipTop, long long clipWidth, long long clipHeight, PixelColor colour,
                    IDirectDrawSurface7* surface) {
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
  if (top) FillRectangleOn(EdgeInRange(x), EdgeInRange(y), EdgeInRange(width), 1, colour, surface);
  if (bottom) FillRectangleOn(EdgeInRange(x), EdgeInRange(y + height - 1), EdgeInRange(width), 1, colour, surface);
  if (left) FillRectangleOn(EdgeInRange(x), EdgeInRange(y), 1, EdgeInRange(height), colour, surface);
  if (right) FillRectangleOn(EdgeInRange(x + width - 1), EdgeInRange(y), 1, EdgeInRange(height), colour, surface);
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
  ClippedOutline(x, y, width, height, clipLeft, clipTop, clipWidth, clipHeight, colour, surface);
}
