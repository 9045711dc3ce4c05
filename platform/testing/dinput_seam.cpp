#include "testing/dinput_seam.h"

#include "host/host_testing.h"

void TestHideRealJoysticks() { HostHideRealJoysticks(); }

int TestAttachJoystick(int axes, int buttons, int hats, const char* name) {
  HostHideRealJoysticks();
  return HostAttachVirtualJoystick(axes, buttons, hats, name);
}

void TestSetJoystickAxis(int joystick, int axis, int value) { HostSetVirtualJoystickAxis(joystick, axis, value); }

void TestSetJoystickButton(int joystick, int button, bool down) {
  HostSetVirtualJoystickButton(joystick, button, down);
}

void TestSetJoystickHat(int joystick, int hat, BYTE bits) { HostSetVirtualJoystickHat(joystick, hat, bits); }

void TestDetachJoystick(int joystick) { HostDetachVirtualJoystick(joystick); }
