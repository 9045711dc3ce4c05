// What the SDL glue files share: the SDL window behind a window number and the screen it
// shows, windows lost to someone else, and the key table's two directions.
#pragma once

#include "host/host_window.h"

struct SDL_Window;
union SDL_Event;

SDL_Window* SdlWindowOf(HostWindow window);  // NULL for a number of no window of ours
// The window was mapped again, by us or by someone else: it takes the keyboard focus, which
// without a window manager nobody else gives it.
void SdlWindowShown(HostWindow window);

// The window was uncovered or resized: its next picture is shown whole.
void SdlWindowUncovered(HostWindow window);

// False when the window's display has no window manager to take a full-screen request.
bool SdlWindowManagerRuns(SDL_Window* window);

// The screen size shown in the window; false while no display mode is set.
bool SdlScreenSizeOf(HostWindow window, int* width, int* height);
// A point of the window in screen pixels (unchanged while no mode is set), held on the screen.
void SdlWindowToScreen(HostWindow window, int windowX, int windowY, int* screenX, int* screenY);
// The window is destroyed (or its display lost): the screen it showed is forgotten.
void SdlForgetScreen(HostWindow window);

// The video has stopped: the image drawn for a window surface of another format goes.
void SdlFreeScreenImage();

// Windows destroyed by someone else (another program, a window manager's kill). Such a window
// is lost: the backend makes no more requests on it and reports its destruction once.
void SdlWatchForLoss(SDL_Window* window);  // each window, once it is made
void SdlForgetLoss(HostWindow window);     // once the backend has destroyed the window
void SdlEndLossWatch();                    // the video has stopped, its connection is closed
void SdlNoteLoss(HostWindow window);
bool SdlWindowLost(HostWindow window);
// A system event that tells of a watched window's destruction marks it lost.
void SdlNoteSystemEvent(const SDL_Event& event);
// A window of a screen resized or moved from outside is kept on its display: in full screen it
// covers the display again; a window larger than the display is cut to it. So the whole
// screen stays in sight, and the window's pixels never take more than the display's.
void SdlKeepOnDisplay(HostWindow window);

// A lost window whose destruction is not reported yet; false when there is none.
bool SdlTakeLoss(HostWindow* window);
// The display's connection is lost: SDL's video cannot be asked for anything more (it would
// wait for ever for the server's answers), not even to destroy its windows or stop; the video
// is left as it is for the process's end.
bool SdlDisplayLost();

int SdlHostKeyOf(int sdlScancode);  // 0 for a key with no host code
int SdlScancodeOf(int key);         // 0 for a host code SDL has no key for
