// The demo scene: 300 twinkling stars and an animated ship.
#pragma once

#include <stddef.h>

#include "app/app.h"

// A list of at most N items held in place: the scene's objects take no memory of their own and
// leave nothing for a static destructor. An item beyond N is not taken.
template <typename T, size_t N>
class FixedList {
 public:
  void push_back(const T& item) {
    if (count_ < N) items_[count_++] = item;
  }
  void clear() { count_ = 0; }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  T& front() { return items_[0]; }
  T* begin() { return items_; }
  T* end() { return items_ + count_; }
  const T* begin() const { return items_; }
  const T* end() const { return items_ + count_; }

 private:
  T items_[N];
  size_t count_ = 0;
};

const int StarCount = 300;
const int ShipFrameCount = 32;

struct Star {
  int x;
  int y;
  int timer;  // frames left before the next twinkle step
  int phase;  // 0, 1 or 2: the cell of the star sheet drawn
};

struct AnimFrame {
  int x;
  int y;
  int w;
  int h;
  int delay;  // countdown reload when the animation leaves this frame
};

struct Sprite {
  int x;
  int y;
  int countdown;
  FixedList<AnimFrame, ShipFrameCount> frames;
  AnimFrame* current;
};

extern FixedList<Star, StarCount> StarList;
extern Sprite Ship;
extern IDirectDrawSurface7* pStarSheet;
extern IDirectDrawSurface7* pShipSheet;

extern PixelColor ColorBackground, ColorWhite, ColorBlue, ColorRed, ColorGreen, ColorOrange, ColorYellow,
    ColorViolet, ColorOlive, ColorGray, ColorSilver, ColorSlate, ColorMaroon;

// The scene as the program finds it at its start: no stars, no strip, the ship at (0, 0), no
// sheets, the random sequence from its first draw and the rate meter before its first call.
// InitGame's first step, so each run of the program starts the scene afresh.
void StartScene();
void DrawStars();

// Frame-rate meter and random numbers.
extern int FpsCount;
extern DWORD FpsPrevTime;
extern DWORD FpsLastTime;
extern int FpsValue;

int GetFps();
void StartFpsMeter();
void StartRandom();  // the sequence from its first draw
int RandomInt(int low, int high);
double RandomReal(double low, double high);
int RandomNext();
