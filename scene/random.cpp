// The random source: a fixed linear congruential generator, started from the same seed by
// every run, so the star field and its twinkling are the same on every run.
#include "scene.h"

namespace {

const DWORD Seed = 1;
DWORD RandomState = Seed;

}  // namespace

void StartRandom() { RandomState = Seed; }

int RandomNext() {
  RandomState = RandomState * 214013u + 2531011u;
  return (int)((RandomState >> 16) & 0x7FFF);
}

// A number from low to high - 1. The arithmetic wraps as 32-bit words, so extreme bounds
// cannot overflow. Equal bounds have no such number: the draw is still taken and low is
// returned instead of dividing by zero.
int RandomInt(int low, int high) {
  int span = (int)((DWORD)high - (DWORD)low);
  int draw = RandomNext();
  if (span == 0) return low;
  return (int)((DWORD)low + (DWORD)(draw % span));
}

// A number from low to high, both included.
double RandomReal(double low, double high) {
  double span = high - low;
  return (RandomNext() * span) / 32767.0 + low;
}
