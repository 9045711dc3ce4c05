// What stands behind the joystick service's interfaces.
#pragma once

#include "dinput/dinput.h"
#include "host/host_joystick.h"

// How one axis maps the stick's travel onto the values it reports.
struct AxisProperties {
  LONG min;
  LONG max;
  DWORD deadZone;    // hundredths of a percent of the travel from the centre
  DWORD saturation;  // the same
};

// The values an axis reports before any property is set.
#define DEFAULT_AXIS_PROPERTIES AxisProperties{0, 65535, 0, 10000}

// A raw SDL axis value (-32768 to 32767) as the device reports it: within the dead zone the
// centre of the range, beyond the saturation its end, linear in between, rounded to nearest.
LONG MapAxis(int raw, const AxisProperties& properties);

struct InputObject : IDirectInput7A {
  ULONG references;
  bool started;  // SDL's joysticks are running for this object
};

struct JoystickDevice : IDirectInputDevice7A {
  ULONG references;
  InputObject* owner;  // kept alive while the device lives
  int id;              // SDL's instance number of the joystick read
  BYTE product[16];    // its model, to find it again after it was plugged back in
  int axisCount;
  bool formatSet;
  bool acquired;
  bool lost;  // went away while acquired; reads report it until the next acquisition
  HWND window;
  DWORD cooperation;
  AxisProperties axes[HOST_JOYSTICK_MAX_AXES];
};

// Lets go of one reference, the object's own or one its device holds.
ULONG DropInputObject(InputObject* input);

inline InputObject* ObjectOf(IDirectInput7A* p) { return static_cast<InputObject*>(p); }
inline JoystickDevice* DeviceOf(IDirectInputDevice7A* p) { return static_cast<JoystickDevice*>(p); }

bool SameGuid(const GUID& a, const GUID& b);

// A joystick's instance GUID carries SDL's instance number.
GUID InstanceGuidOf(int id);
bool IdOfInstanceGuid(const GUID& guid, int* id);
