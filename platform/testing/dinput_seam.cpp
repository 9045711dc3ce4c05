#include "testing/dinput_seam.h"

#include "sdl/joystick.h"
#include "sdl/virtual_joystick.h"

void TestHideRealJoysticks() { SdlJoysticksHideReal(); }

int TestAttachJoystick(int axes, int buttons, int hats, const char* name) {
  SdlJoysticksHideReal();
  return SdlAttachVirtualJoystick(axes, buttons, hats, name);
}

void TestSetJoystickAxis(int joystick, int axis, int value) { SdlSetVirtualJoystickAxis(joystick, axis, value); }

void TestSetJoystickButton(int joystick, int button, bool down) {
  SdlSetVirtualJoystickButton(joystick, button, down);
}

void TestSetJoystickHat(int joystick, int hat, BYTE bits) { SdlSetVirtualJoystickHat(joystick, hat, bits); }

void TestDetachJoystick(int joystick) { SdlDetachVirtualJoystick(joystick); }
