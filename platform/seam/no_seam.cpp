// The production side of the test seam: no test looks in, nothing is taken over.
#include "seam_points.h"

bool SeamCallFails(const char*, int32_t*) { return false; }
bool SeamClock(uint32_t*) { return false; }
bool SeamSleep(uint32_t) { return false; }
int SeamKeyState(int) { return -1; }
bool SeamMessageBox(const void*, const char*, const char*, unsigned, bool) { return false; }
void SeamPeekBegins() {}
uint32_t SeamIdleWaitBound(uint32_t bound) { return bound; }
void SeamMessageBoxTurn(unsigned, int) {}
void SeamMixerOpened(const SeamMixer*) {}
int SeamPixelCodeLimit = 2;
