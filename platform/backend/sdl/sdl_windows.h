// What the SDL glue files share about the backend's windows: the SDL window behind a number
// and the screen it shows.
#pragma once

#include "host/host_window.h"

struct SDL_Window;

SDL_Window* SdlWindowOf(HostWindow window);  // NULL for a number of no window of ours
// The window was mapped again, by us or by someone else: it takes the keyboard focus, which
// without a window manager nobody else gives it.
void SdlWindowShown(HostWindow window);

// The screen size shown in the window; false while no display mode is set.
bool SdlScreenSizeOf(HostWindow window, int* width, int* height);
// A point of the window in screen pixels (unchanged while no mode is set), held on the screen.
void SdlWindowToScreen(HostWindow window, int windowX, int windowY, int* screenX, int* screenY);
