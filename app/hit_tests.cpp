// Whether a recorded mouse position lies in a rectangle. Unlike the drawing operations, the
// right and bottom edges belong to it: width w covers the w + 1 columns left to left + w.
#include "app/app.h"

namespace {

bool Inside(int px, int py, int left, int top, int width, int height) {
  // Compared in 64 bits so that left + width cannot overflow.
  return !(px < left || py < top || (long long)px > (long long)left + width ||
           (long long)py > (long long)top + height);
}

// A hit consumes the recorded press or release.
bool Consume(int& x, int& y, int left, int top, int width, int height) {
  if (!Inside(x, y, left, top, width, height)) return false;
  x = -1;
  y = -1;
  return true;
}

}  // namespace

bool LeftClickIn(int left, int top, int width, int height) {
  return Consume(LeftClickX, LeftClickY, left, top, width, height);
}

bool LeftReleaseIn(int left, int top, int width, int height) {
  return Consume(LeftReleaseX, LeftReleaseY, left, top, width, height);
}

bool RightClickIn(int left, int top, int width, int height) {
  return Consume(RightClickX, RightClickY, left, top, width, height);
}

bool RightReleaseIn(int left, int top, int width, int height) {
  return Consume(RightReleaseX, RightReleaseY, left, top, width, height);
}

bool MouseIn(int left, int top, int width, int height) { return Inside(MouseX, MouseY, left, top, width, height); }
