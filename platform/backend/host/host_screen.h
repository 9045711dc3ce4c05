// The screen in a host window: once a display mode is set, the window covers the desktop and
// shows a screen of that size, scaled as the player chose (black bars around).
#pragma once

#include <stdint.h>

#include "host/host_window.h"

// The window shows a screen of this size from now on; mouse positions are then reported in
// screen pixels.
void HostShowScreen(HostWindow window, int width, int height);

// The window's pixels while they are drawn: 32 bits each, red, green and blue at the given
// shifts (8 bits each), rows `pitch` bytes apart.
struct HostPixels {
  uint8_t* rows;
  int pitch;
  int width, height;
  int redShift, greenShift, blueShift;
  // The pixels still hold everything drawn before the last show, and the window shows them
  // (no new pixels, nothing of the window uncovered or resized since): drawing and showing
  // only what changed is enough.
  bool kept;
};

// Opens the window's pixels for drawing; false when the window has none. Every successful
// lock is ended by HostShowPixels, which shows what was drawn at once, or by
// HostShowPixelRects, which shows only the rectangles given (the rest of the window as at the
// last show: for pixels locked as kept).
bool HostLockPixels(HostWindow window, HostPixels* pixels);
void HostShowPixels(HostWindow window);
struct HostRect {
  int x, y, width, height;
};
void HostShowPixelRects(HostWindow window, const HostRect* rects, int count);

// Readies the pixels of every window that shows a screen before they are next locked: where
// the host gives a window new pixels (a new display mode, a resize), their memory is taken
// now rather than page by page in the first present. Their content is left as it is. Meant
// for time the program spends waiting; cheap once done.
void HostPrepareScreens();

struct HostPlacement {
  int x, y, width, height;
};

// How a screen is scaled into its window, chosen by the player.
enum HostScaling {
  HOST_SCALE_ASPECT,   // as large as fits with its aspect kept, centred
  HOST_SCALE_INTEGER,  // the largest whole multiple of its size that fits, centred (as aspect where none does)
  HOST_SCALE_STRETCH,  // over the whole window
};
// "aspect", "integer" or "stretch"; anything else, NULL too, is HOST_SCALE_ASPECT.
HostScaling HostScalingNamed(const char* name);
// The player's choice: VORNEL_SCALE for SDL's backend, the page's scale= for the browser's.
HostScaling HostChosenScaling();

// Where a screen of the given size lies in a window of the given size by the scaling, in whole
// pixels. The same for every backend.
HostPlacement HostPlaceScreen(HostScaling scaling, int windowWidth, int windowHeight, int screenWidth,
                              int screenHeight);
// The same by the player's choice.
HostPlacement HostScreenPlacement(int windowWidth, int windowHeight, int screenWidth, int screenHeight);

// Switches between the full screen and a window: the screen at the largest whole multiple of
// its size that fits the desktop (shrunk with its aspect kept on a smaller desktop), centred,
// with a title bar where a window manager gives one. The full screen covers the display with
// or without a window manager. Nothing for a window that shows no screen yet.
void HostSetFullScreen(HostWindow window, bool fullScreen);
bool HostIsFullScreen(HostWindow window);
