// The demo scene: 300 twinkling stars and an animated ship.
#pragma once

#include <list>

#include "app/app.h"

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

// A plain record: constructing it leaves x, y and countdown alone (the global starts zeroed).
struct Sprite {
  int x;
  int y;
  int countdown;
  std::list<AnimFrame> frames;
  std::list<AnimFrame>::iterator current;
};

extern std::list<Star> StarList;
extern Sprite Ship;
extern IDirectDrawSurface7* pStarSheet;
extern IDirectDrawSurface7* pShipSheet;

extern PixelColor ColorBackground, ColorWhite, ColorBlue, ColorRed, ColorGreen, ColorOrange, ColorYellow,
    ColorViolet, ColorOlive, ColorGray, ColorSilver, ColorSlate, ColorMaroon;

void DrawStars();

// Frame-rate meter and random numbers.
extern int FpsCount;
extern DWORD FpsPrevTime;
extern DWORD FpsLastTime;
extern int FpsValue;

int GetFps();
int RandomInt(int low, int high);
double RandomReal(double low, double high);
int RandomNext();
