// The backend's windows. The page has one canvas: the window shown last owns it, and the
// page's input goes to that window.
#pragma once

#include "host/host_screen.h"
#include "host/host_window.h"
#include "web/web_state.h"

WebWindow* WebWindowOf(HostWindow window);
// The window that owns the canvas; NULL when none is shown.
WebWindow* WebCanvasWindow();
// The size of the window's pixels: the screen's once one is shown, else the window's.
void WebWindowPixelSize(const WebWindow& window, int* width, int* height);
// Sizes and places the canvas for the window in the page's viewport.
void WebPlaceCanvas(const WebWindow& window);
// A viewport position as the window's pixel: screen pixels once a screen is shown.
void WebViewportToWindow(const WebWindow& window, int x, int y, int* outX, int* outY);
// The page's scale=, read as the run's first window is made (aspect kept before then).
HostScaling WebPageScaling();
// A window shown in a page that is hidden or has no focus is told it is not active
// (events.cpp).
void WebNoteWindowShown(HostWindow window);
