// Virtual joysticks for the tests: attached through SDL, they are found and read along the same
// path as a real device. A joystick is named by its SDL instance number.
#pragma once

#include "win32/types.h"

// Returns the new joystick's number, or -1 when SDL refuses it.
int SdlAttachVirtualJoystick(int axes, int buttons, int hats, const char* name);
// The new values are seen by the next update of the joysticks. False for an unknown joystick.
bool SdlSetVirtualJoystickAxis(int id, int axis, int value);
bool SdlSetVirtualJoystickButton(int id, int button, bool down);
bool SdlSetVirtualJoystickHat(int id, int hat, BYTE bits);
// Unplugs the joystick; false when it was not attached here.
bool SdlDetachVirtualJoystick(int id);
