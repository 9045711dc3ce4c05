// Frame-rate meter: the average rate over the last ten calls, refreshed on every tenth.
#include "scene.h"

int FpsCount = 0;
DWORD FpsPrevTime = 0;
DWORD FpsLastTime = 0;
int FpsValue = 0;

int GetFps() {
  FpsCount += 1;
  if (FpsCount == 10) {
    FpsPrevTime = FpsLastTime;
    FpsLastTime = timeGetTime();
    DWORD elapsed = FpsLastTime - FpsPrevTime;  // unsigned: a wrap of the timer does no harm
    // Ten calls within one millisecond give no finite rate: the previous value is kept.
    if (elapsed != 0) {
      double seconds = elapsed / 1000.0;
      FpsValue = (int)(10 / seconds);
    }
    FpsCount = 0;
  }
  return FpsValue;
}

void StartFpsMeter() {
  FpsCount = 0;
  FpsPrevTime = 0;
  FpsLastTime = 0;
  FpsValue = 0;
}
