/*
 * Works out where a screen lies inside its window, using integer arithmetic alone. A scaling name
 * becomes a HostScaling value, and that value with the two sizes gives a rectangle, centred unless
 * stretched.
 */
#include <string.h>

#include "host/host_screen.h"

HostScaling HostScalingNamed(const char* name) {
  if (name != NULL && strcmp(name, "integer") == 0) return HOST_SCALE_INTEGER;
  if (name != NULL && strcmp(name, "stretch") == 0) return HOST_SCALE_STRETCH;
  return HOST_SCALE_ASPECT;
}

HostPlacement HostPlaceScreen(HostScaling scaling, int windowWidth, int windowHeight, int screenWidth,
                              int screenHeight) {
  // Keeps a zero screen size out of the divisions below; the result is an empty rectangle.
  if (screenWidth <= 0 || screenHeight <= 0) return HostPlacement{0, 0, 0, 0};
  if (windowWidth < 0) windowWidth = 0;
  if (windowHeight < 0) windowHeight = 0;
  long long w, h;
  switch (scaling) {
    case HOST_SCALE_STRETCH: return HostPlacement{0, 0, windowWidth, windowHeight};
    case HOST_SCALE_INTEGER: {
      // The smaller quotient fits both ways: 640x480 in 1920x1080 gives 3 and 2, so 1280x960 at
      // (320, 60).
      long long scale = windowWidth / screenWidth < windowHeight / screenHeight ? windowWidth / screenWidth
                                                                               : windowHeight / screenHeight;
      if (scale >= 1) {
        w = scale * screenWidth;
        h = scale * screenHeight;
        break;
      }
      // A window smaller than the screen: shrunk as the aspect scaling does, never past its edges.
      return HostPlaceScreen(HOST_SCALE_ASPECT, windowWidth, windowHeight, screenWidth, screenHeight);
    }
    default:
      // The larger whole-pixel size that fits both ways, aspect kept.
      w = windowWidth;
      // Full width is tried first, in long long so the product cannot overflow. For 640x480 in
      // 1920x1080 the height would be 1440, so the height becomes 1080 and the width 1440, at
      // (240, 0).
      h = (long long)screenHeight * windowWidth / screenWidth;
      if (h > windowHeight) {
        h = windowHeight;
        w = (long long)screenWidth * windowHeight / screenHeight;
      }
      break;
  }
  return HostPlacement{(int)((windowWidth - w) / 2), (int)((windowHeight - h) / 2), (int)w, (int)h};
}

HostPlacement HostScreenPlacement(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
  return HostPlaceScreen(HostChosenScaling(), windowWidth, windowHeight, screenWidth, screenHeight);
}
