// Test seam for the ddraw service: lost surfaces, the video-memory budget, the display
// mode asked for, and a real window (dummy video driver) whose pixels can be read.
//
// The service's calls log under these names (and fail through TestFailCall):
// "DirectDrawCreateEx", "IDirectDraw7::" followed by SetCooperativeLevel, SetDisplayMode,
// CreateSurface, CreatePalette, Release (logged only), and "IDirectDrawSurface7::" followed by
// GetAttachedSurface, Lock, Restore, SetColorKey, GetDC, SetPalette.
#pragma once

#include "platform.h"

// The surface reports DDERR_SURFACELOST (IsLost, Lock, GetDC, copies) until Restore.
void TestLoseSurface(IDirectDrawSurface7* surface);

// Bytes off-screen surfaces may take in video memory (the primary chain is not counted).
void TestSetVideoMemory(DWORD bytes);
DWORD TestVideoMemoryUsed();

// The mode last set (the desktop's until then) and the cooperative level's window.
void TestDisplayMode(int* width, int* height, int* bits);
HWND TestDisplayWindow();

// The palette set on a surface (NULL for none, or for no surface).
IDirectDrawPalette* TestSurfacePalette(IDirectDrawSurface7* surface);

// A window of the given size (a real one, through the window service), so presentation can be
// seen; NULL when none can be made. Its pixels as red, green, blue; its size; closing it.
HWND TestOpenWindow(int width, int height);
bool TestWindowPixel(HWND window, int x, int y, BYTE* red, BYTE* green, BYTE* blue);
bool TestWindowSize(HWND window, int* width, int* height);
void TestCloseWindow(HWND window);
