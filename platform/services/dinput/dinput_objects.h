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

// A raw axis value (-32768 to 32767) as the device reports it: within the dead zone the
// centre of the range, beyond the saturation its end, linear in between, rounded to nearest.
LONG MapAxis(int raw, const AxisProperties& properties);

struct InputObject : IDirectInput7A {
  ULONG references = 1;
  bool started = false;  // the host's joysticks are running for this object; stopped with it
  ~InputObject();
};

struct JoystickDevice : IDirectInputDevice7A {
  ULONG references = 1;
  InputObject* owner = nullptr;  // kept alive while the device lives
  int id = -1;                   // the host's number of the joystick read, open while the device lives
  bool open = false;
  BYTE product[16] = {};  // its model, to find it again after it was plugged back in
  int axisCount = 0;
  bool formatSet = false;
  bool acquired = false;
  bool lost = false;  // went away while acquired; reads report it until the next acquisition
  HWND window = NULL;
  DWORD cooperation = 0;
  AxisProperties axes[HOST_JOYSTICK_MAX_AXES];
  ~JoystickDevice();
};

// Lets go of one reference, the object's own or one its device holds.
ULONG DropInputObject(InputObject* input);

inline InputObject* ObjectOf(IDirectInput7A* p) { return static_cast<InputObject*>(p); }
inline JoystickDevice* ObjectOf(IDirectInputDevice7A* p) { return static_cast<JoystickDevice*>(p); }

bool SameGuid(const GUID& a, const GUID& b);

// A joystick's instance GUID carries the host's number of it.
GUID InstanceGuidOf(int id);
bool IdOfInstanceGuid(const GUID& guid, int* id);
