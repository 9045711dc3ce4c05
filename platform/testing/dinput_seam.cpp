/*
 * Passes a test's virtual joysticks on to the host and remembers the attached ones, so that a
 * reset can detach whatever a test left plugged in.
 */
#include "testing/dinput_seam.h"

#include <algorithm>
#include <vector>

#include "host/host_testing.h"
#include "testing/seam_reset.h"

namespace {
std::vector<int> Attached;  // the virtual joysticks a test attached and has not detached
}

void ResetDinputSeam() {
  for (int joystick : Attached) HostDetachVirtualJoystick(joystick);
  Attached.clear();
}

bool TestRealJoystickAttached() { return HostRealJoystickCount() > 0; }

int TestAttachJoystick(int axes, int buttons, int hats, const char* name) {
  int joystick = HostAttachVirtualJoystick(axes, buttons, hats, name);
  // A refused joystick (a negative number) is not remembered, so the reset does not try to detach
  // it.
  if (joystick >= 0) Attached.push_back(joystick);
  return joystick;
}

void TestSetJoystickAxis(int joystick, int axis, int value) { HostSetVirtualJoystickAxis(joystick, axis, value); }

void TestSetJoystickButton(int joystick, int button, bool down) {
  HostSetVirtualJoystickButton(joystick, button, down);
}

void TestSetJoystickHat(int joystick, int hat, BYTE bits) { HostSetVirtualJoystickHat(joystick, hat, bits); }

void TestDetachJoystick(int joystick) {
  HostDetachVirtualJoystick(joystick);
  // Taken off the list as well, so the reset does not detach the same number a second time.
  Attached.erase(std::remove(Attached.begin(), Attached.end(), joystick), Attached.end());
}
