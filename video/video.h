// The video subsystem: display and surfaces, bitmap files, colours and text, fills and
// frames, image and sprite copies. Every drawing operation has an ...On twin that takes
// the destination surface last; the plain one draws on pScreen. Each call's arguments,
// results and bad input: docs/video.md.
#pragma once

#include "app/globals.h"

// Display and surfaces.
extern IDirectDraw7* pDirectDraw;
extern IDirectDrawSurface7* pPrimary;
extern IDirectDrawSurface7* pBackBuffer;
extern IDirectDrawSurface7* pScreen;
extern IDirectDrawSurface7* pProbe;
extern IDirectDrawPalette* pPalette;
extern PALETTEENTRY PaletteEntries[256];
extern DWORD ColorKey;

bool InitDirectDraw(HWND window, int depth);
// From InitGame, before anything is loaded: sets the display up afresh at width by height
// (320x200 to 1920x1080) and 8, 16 or 32 bits; ScreenWidth, ScreenHeight, ScreenBits, pScreen,
// pProbe, pPalette and ColorKey follow. False, with the old mode set up again, for a mode that
// cannot be set.
bool SetScreenMode(int width, int height, int bits);
bool CreateMainSurfaces();
IDirectDrawPalette* CreateDirectDrawPalette(IDirectDraw7* device, const char* fileName);
IDirectDrawSurface7* CreateOffscreenSurface(int width, int height);
bool SetSurfaceColorKey(IDirectDrawSurface7* surface);
bool ClearSurface(IDirectDrawSurface7* surface);
void* LockSurface(IDirectDrawSurface7* surface);
void UnlockSurface(IDirectDrawSurface7* surface);
bool GetSurfacePitch(IDirectDrawSurface7* surface, int& pitch, int& height);
bool RestoreSurfaces();
void PresentFrame();
void ReleaseDirectDraw();

// Bitmap files.
IDirectDrawSurface7* LoadBitmapSurface(const char* fileName);
bool GetBitmapSize(int& width, int& height, const char* fileName);
// Writes the whole file under a temporary name beside it, then renames it over the name; false,
// with the old file left as it was, when any step fails.
bool SaveScreenBitmap(int x, int y, int width, int height, IDirectDrawSurface7* surface, const char* fileName);

// File operations.
HANDLE OpenFileForRead(const char* fileName);
HANDLE CreateFileForWrite(const char* fileName);
HANDLE CreateNewFileForWrite(const char* fileName);
BOOL MoveFileOver(const char* fromName, const char* toName);  // replaces what has the new name
BOOL RemoveFile(const char* fileName);
DWORD GetFileLength(HANDLE file);
DWORD SeekFileFromStart(HANDLE file, int offset);
DWORD ReadFileBytes(HANDLE file, void* buffer, DWORD count);
DWORD WriteFileBytes(HANDLE file, const void* buffer, DWORD count);
DWORD GetLastFileError();
BOOL CloseFile(HANDLE file);

// Colours, pixel reads and text.
PixelColor MakeColor(int red, int green, int blue);
PixelColor ReadPixel(int x, int y);
void PrintText(int x, int y, int height, COLORREF colour, const char* text);
void PrintTextOn(int x, int y, int height, COLORREF colour, const char* text, IDirectDrawSurface7* destination);
// The width in pixels PrintText gives the text at that height; 0 before the display is set up.
int TextWidth(int height, const char* text);

// Rectangle fills and frames.
void FillRectangle(int x, int y, int width, int height, PixelColor colour);
void FillRectangleOn(int x, int y, int width, int height, PixelColor colour, IDirectDrawSurface7* surface);
void FillRectangleClipped(int x, int y, int width, int height, int clipLeft, int clipTop, int clipWidth,
                          int clipHeight, PixelColor colour);
void FillRectangleClippedOn(int x, int y, int width, int height, int clipLeft, int clipTop, int clipWidth,
                            int clipHeight, PixelColor colour, IDirectDrawSurface7* surface);
void DrawFrame(int x, int y, int width, int height, PixelColor colour);
void DrawFrameOn(int x, int y, int width, int height, PixelColor colour, IDirectDrawSurface7* surface);
void DrawBevel(int x, int y, int width, int height, PixelColor topLeftColour, PixelColor bottomRightColour);
void DrawBevelOn(int x, int y, int width, int height, PixelColor topLeftColour, PixelColor bottomRightColour,
                 IDirectDrawSurface7* surface);
void DrawFrameClipped(int x, int y, int width, int height, int clipLeft, int clipTop, int clipWidth,
                      int clipHeight, PixelColor colour);
void DrawFrameClippedOn(int x, int y, int width, int height, int clipLeft, int clipTop, int clipWidth,
                        int clipHeight, PixelColor colour, IDirectDrawSurface7* surface);

// Image and sprite copies.
void PutSprite(int x, int y, int sourceLeft, int sourceTop, int width, int height, IDirectDrawSurface7* source);
void PutSpriteOn(int x, int y, int sourceLeft, int sourceTop, int width, int height, IDirectDrawSurface7* source,
                 IDirectDrawSurface7* destination);
void PutImage(int x, int y, int sourceLeft, int sourceTop, int width, int height, IDirectDrawSurface7* source);
void PutImageOn(int x, int y, int sourceLeft, int sourceTop, int width, int height, IDirectDrawSurface7* source,
                IDirectDrawSurface7* destination);
void StretchImage(int x, int y, int sourceLeft, int sourceTop, int sourceWidth, int sourceHeight,
                  int destinationWidth, int destinationHeight, IDirectDrawSurface7* source);
void StretchImageOn(int x, int y, int sourceLeft, int sourceTop, int sourceWidth, int sourceHeight,
                    int destinationWidth, int destinationHeight, IDirectDrawSurface7* source,
                    IDirectDrawSurface7* destination);
// Scaled as StretchImage, keyed as PutSprite: the source's colour key stays transparent. Note
// the order: the destination's size comes before the source rectangle.
void StretchSprite(int x, int y, int width, int height, int sourceLeft, int sourceTop, int sourceWidth,
                   int sourceHeight, IDirectDrawSurface7* source);
void StretchSpriteOn(int x, int y, int width, int height, int sourceLeft, int sourceTop, int sourceWidth,
                     int sourceHeight, IDirectDrawSurface7* source, IDirectDrawSurface7* destination);
