// The star part of a frame: each star takes its twinkle step and is drawn.
#include "scene.h"
#include "video/video.h"

namespace {

const int StarCell = 16;      // cell size, and the step between phases in the sheet
const int StarPhases = 3;
const int StarTimerLow = 5;   // a new timer of 5 to 14 frames
const int StarTimerHigh = 15;

}  // namespace

void DrawStars() {
  for (Star& star : StarList) {
    int old = star.timer;
    star.timer = old - 1;
    if (old < 0) {
      star.timer = RandomInt(StarTimerLow, StarTimerHigh);
      star.phase = star.phase + 1;
      if (star.phase >= StarPhases) star.phase = 0;
    }
    PutSprite(star.x, star.y, star.phase * StarCell, 0, StarCell, StarCell, pStarSheet);
  }
}
