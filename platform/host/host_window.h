// The host's windows: what a backend (SDL's, the browser's) gives the window service. A window
// is named by a number of the backend's own; 0 names none.
#pragma once

#include <stdint.h>

typedef unsigned int HostWindow;

// Starts the backend's video: true when windows can be made. Every successful start is matched
// by one stop, which destroys nothing the caller still holds (windows are destroyed first).
bool HostVideoStart();
void HostVideoStop();
// Why the last start or window creation failed, for a message; "" when it did not.
const char* HostVideoError();

// A hidden borderless window; 0 when the backend cannot make one.
HostWindow HostCreateWindow(const char* title, int x, int y, int width, int height);
void HostDestroyWindow(HostWindow window);
// Shows (raised, with the input focus) or hides the window.
void HostShowWindow(HostWindow window, bool show);
// A width by height picture, 0xAARRGGBB pixels row by row from the top.
void HostSetWindowIcon(HostWindow window, const uint32_t* pixels, int width, int height);
void HostShowCursor(bool show);
