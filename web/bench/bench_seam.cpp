// The benchmark page's side of the test seam: the points of platform/seam/no_seam.cpp (no test
// looks in), but the clocks move on 10 ms at each reading, so that the frame's busy wait ends
// at its first test and the frame's own work is what is timed.
#include "seam_points.h"

bool SeamCallFails(const char*, int32_t*) { return false; }
bool SeamClock(uint32_t* now) {
  static uint32_t time = 1000;
  *now = time += 10;
  return true;
}
int SeamKeyState(int) { return -1; }
bool SeamMessageBox(const void*, const char*, const char*, unsigned, bool) { return false; }
void SeamPeekBegins() {}
void SeamMessageBoxTurn(unsigned, int) {}
void SeamMixerOpened(const SeamMixer*) {}
int SeamPixelCodeLimit = 2;
