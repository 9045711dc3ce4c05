// Test controls of the backend: input made as if by the user, virtual joysticks, a window whose
// pixels can be read back. Only tests link them.
#pragma once

#include <stdint.h>

#include "host/host_window.h"

// Events put into the backend's queue, so that the whole translation into messages runs.
bool HostInjectKey(HostWindow window, int key, bool down, bool repeat, bool alt, bool numLock = false);
// A key with the modifiers the host reports held with it.
enum HostTestModifier { HOST_TEST_LEFT_ALT = 1, HOST_TEST_RIGHT_ALT = 2, HOST_TEST_LEFT_CTRL = 4 };
bool HostInjectKeyWith(HostWindow window, int key, bool down, int modifiers);
bool HostInjectText(HostWindow window, const char* utf8);
bool HostInjectMouseMove(HostWindow window, int x, int y);  // window coordinates
bool HostInjectButton(HostWindow window, int button, bool down, int clicks, int x, int y);
enum HostWindowChange { HOST_CHANGE_MINIMISE, HOST_CHANGE_RESTORE, HOST_CHANGE_CLOSE, HOST_CHANGE_DESTROY };
bool HostInjectWindowChange(HostWindow window, HostWindowChange change);
bool HostInjectQuit();

// The window's pixels as last shown, and their size.
bool HostReadWindowPixel(HostWindow window, int x, int y, uint8_t* red, uint8_t* green, uint8_t* blue);
bool HostWindowPixelsSize(HostWindow window, int* width, int* height);
// The title the host shows for the window, UTF-8; "" for no window.
const char* HostWindowTitle(HostWindow window);

// Virtual joysticks, found and read along the same path as real ones. Returns the new
// joystick's number, or -1 when refused.
int HostAttachVirtualJoystick(int axes, int buttons, int hats, const char* name);
bool HostSetVirtualJoystickAxis(int id, int axis, int value);
bool HostSetVirtualJoystickButton(int id, int button, bool down);
bool HostSetVirtualJoystickHat(int id, int hat, uint8_t bits);
bool HostDetachVirtualJoystick(int id);  // false when it was not attached here
// The machine's own joysticks, which the host reports before the virtual ones.
int HostRealJoystickCount();
