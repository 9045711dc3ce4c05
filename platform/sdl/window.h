// The SDL side of our windows, for the other SDL glue files: which SDL window a handle
// stands for, and the screen size shown in it once a display mode is set.
#pragma once

#include "win32/types.h"

struct SDL_Window;

void SdlRegisterWindow(HWND window, SDL_Window* sdlWindow);
void SdlForgetWindow(HWND window);
SDL_Window* SdlWindowOf(HWND window);  // NULL when the handle has no SDL window
HWND SdlHandleOfWindowId(unsigned int windowId);  // NULL when no window of ours has the id

// Once a display mode is set, the window shows a screen of this size scaled as large as
// fits with its aspect kept; mouse positions are then reported in screen pixels.
void SdlSetScreenSize(HWND window, int width, int height);
bool SdlGetScreenSize(HWND window, int* width, int* height);  // false while no mode is set

// Where the screen lies inside a window of the given size (letterboxed, centred).
void SdlScreenPlacement(int windowWidth, int windowHeight, int screenWidth, int screenHeight, int* x, int* y,
                        int* width, int* height);

// A point of the window in screen pixels (unchanged while no mode is set), held on the screen.
void SdlWindowToScreen(HWND window, int windowX, int windowY, int* screenX, int* screenY);
