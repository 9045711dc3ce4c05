// The scene's global objects. StarList and Ship live in this one file so that StarList is
// constructed first and destroyed last.
#include "scene.h"

std::list<Star> StarList;
Sprite Ship;

IDirectDrawSurface7* pStarSheet = NULL;
IDirectDrawSurface7* pShipSheet = NULL;

PixelColor ColorBackground, ColorWhite, ColorBlue, ColorRed, ColorGreen, ColorOrange, ColorYellow, ColorViolet,
    ColorOlive, ColorGray, ColorSilver, ColorSlate, ColorMaroon;
