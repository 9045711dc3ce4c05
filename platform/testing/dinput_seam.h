// Test seam for the joystick service: virtual joysticks that the host reports and reads like real
// ones. The machine's own joysticks are reported too, before them: tests that count or pick
// joysticks skip while one is attached (tests/support/real_joysticks.h).
#pragma once

#include "win32/types.h"

// True while the machine has a joystick of its own attached.
bool TestRealJoystickAttached();

// Attaches a joystick; returns its number for the calls below, or -1 when the host refuses it.
// Joysticks are reported in the order they were attached.
int TestAttachJoystick(int axes = 2, int buttons = 12, int hats = 0, const char* name = "Test joystick");
// Axis values from -32768 (left, up) to 32767 (right, down); centred at 0. The device sees
// new values from its next Poll on.
void TestSetJoystickAxis(int joystick, int axis, int value);
void TestSetJoystickButton(int joystick, int button, bool down);
void TestSetJoystickHat(int joystick, int hat, BYTE bits);  // 1 up, 2 right, 4 down, 8 left
// Unplugs the joystick: an acquired device reports it lost.
void TestDetachJoystick(int joystick);
