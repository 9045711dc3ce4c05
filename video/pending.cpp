// Placeholder until the video subsystem lands: lets the other subsystems link. Deleted then.
#include "video/video.h"

IDirectDrawSurface7* pScreen = NULL;
bool InitDirectDraw(HWND, int) { return true; }
bool RestoreSurfaces() { return true; }
void PresentFrame() {}
void ReleaseDirectDraw() {}
bool SaveScreenBitmap(int, int, int, int, IDirectDrawSurface7*, const char*) { return false; }
IDirectDrawSurface7* LoadBitmapSurface(const char*) { return NULL; }
PixelColor MakeColor(int, int, int) { return 0; }
void PrintText(int, int, int, COLORREF, const char*) {}
void FillRectangle(int, int, int, int, PixelColor) {}
void PutSprite(int, int, int, int, int, int, IDirectDrawSurface7*) {}
