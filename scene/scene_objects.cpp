// The scene's global objects, held in place: nothing of them is left to destroy.
#include "scene.h"

// Storage that InitGame fills and the frame code then updates and draws from.
FixedList<Star, StarCount> StarList;
Sprite Ship;

IDirectDrawSurface7* pStarSheet = NULL;
IDirectDrawSurface7* pShipSheet = NULL;

PixelColor ColorBackground, ColorWhite, ColorBlue, ColorRed, ColorGreen, ColorOrange, ColorYellow, ColorViolet,
    ColorOlive, ColorGray, ColorSilver, ColorSlate, ColorMaroon;

void StartScene() {
  // A full list takes no more items: 300 stars left over would shut out the 300 new ones.
  StarList.clear();
  Ship.x = 0;
  Ship.y = 0;
  Ship.countdown = 0;
  Ship.frames.clear();
  // AnimateShip checks for an empty strip before it reads through this pointer.
  Ship.current = NULL;
  pStarSheet = NULL;
  pShipSheet = NULL;
  ColorBackground = ColorWhite = ColorBlue = ColorRed = ColorGreen = ColorOrange = ColorYellow = ColorViolet =
      ColorOlive = ColorGray = ColorSilver = ColorSlate = ColorMaroon = 0;
  StartRandom();
  StartFpsMeter();
}
