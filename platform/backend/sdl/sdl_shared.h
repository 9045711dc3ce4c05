// What the SDL glue files share: the SDL window behind a window number and the screen it
// shows, the key table's two directions, and the joystick filter.
#pragma once

#include "host/host_window.h"

struct SDL_Window;

SDL_Window* SdlWindowOf(HostWindow window);  // NULL for a number of no window of ours

// The screen size shown in the window; false while no display mode is set.
bool SdlScreenSizeOf(HostWindow window, int* width, int* height);
// A point of the window in screen pixels (unchanged while no mode is set), held on the screen.
void SdlWindowToScreen(HostWindow window, int windowX, int windowY, int* screenX, int* screenY);

int SdlHostKeyOf(int sdlScancode);  // 0 for a key with no host code
int SdlScancodeOf(int key);         // 0 for a host code SDL has no key for

// An SDL hint of our own: "1" leaves the machine's joysticks out, so that only virtual ones are
// reported (tests set it to see exactly the joysticks they attach).
#define ONLY_VIRTUAL_JOYSTICKS_HINT "GAME_ONLY_VIRTUAL_JOYSTICKS"
