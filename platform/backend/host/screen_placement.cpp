/*
 * Centres the scaled screen in the window; a screen without area gets an empty placement.
 */
#include "host/host_screen.h"

HostPlacement HostScreenPlacement(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return HostPlacement{0, 0, 0, 0};
  // The larger whole-pixel size that fits both ways, aspect kept.
  long long w = windowWidth, h = (long long)screenHeight * windowWidth / screenWidth;
  // A 640x480 screen in 1920x1080 gives h 1440, cut to 1080; w becomes 1440.
  if (h > windowHeight) {
    h = windowHeight;
    w = (long long)screenWidth * windowHeight / screenHeight;
  }
  return HostPlacement{(windowWidth - (int)w) / 2, (windowHeight - (int)h) / 2, (int)w, (int)h};
}
