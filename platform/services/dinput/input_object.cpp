// The input object: created first, it finds the attached joysticks and opens them.
#include <string.h>

#include <memory>

#include "dinput/dinput_objects.h"
#include "seam_points.h"
#include "win32/no_throw.h"
#include "win32/service_state.h"

namespace {
// Creates the input object, reports attached joysticks to a callback and turns an instance GUID
// from such a report into an opened device. The tables in the shared state own both kinds of
// object, while callers hold plain pointers and give them up through Release. Each device counts
// as one reference on its input object, so the input object outlives its devices even when the
// caller releases it first.
ServiceState<DinputState> State;
}

DinputState& Dinput() { return State.Get(); }
void DinputStop() { State.Stop(); }

InputObject::~InputObject() {
  if (started) HostJoysticksStop();
}

HRESULT WINAPI DirectInputCreateEx(HINSTANCE, DWORD version, REFIID iid, LPVOID* object, LPUNKNOWN outer) {
  LONG hr;
  if (SeamCallFails("DirectInputCreateEx", &hr)) return hr;
  if (object == NULL) return DIERR_INVALIDPARAM;
  *object = NULL;
  if (outer != NULL) return DIERR_NOAGGREGATION;
  if (version > DIRECTINPUT_VERSION) return DIERR_BETADIRECTINPUTVERSION;
  if (version < DIRECTINPUT_VERSION) return DIERR_OLDDIRECTINPUTVERSION;
  if (!SameGuid(iid, IID_IDirectInput7A)) return DIERR_NOINTERFACE;
  return NoThrow<HRESULT>(DIERR_OUTOFMEMORY, [&] {
    auto input = std::make_unique<InputObject>();
    // Without the host's joysticks the object still works and finds no joystick.
    input->started = HostJoysticksStart();
    *object = input.get();
    Dinput().inputs.Add(std::move(input));
    return DI_OK;
  });
}

HRESULT IDirectInput7A::EnumDevices(DWORD devType, LPDIENUMDEVICESCALLBACKA callback, LPVOID context, DWORD) {
  LONG hr;
  if (SeamCallFails("IDirectInput7A::EnumDevices", &hr)) return hr;
  if (callback == NULL) return DIERR_INVALIDPARAM;
  // Only joysticks are known here, and only attached ones.
  DWORD type = devType & 0xFF;
  // A low byte of zero asks for all types. Another type, or a host whose joysticks did not start,
  // gives success without a callback, not an error.
  if (!ObjectOf(this)->started || (type != 0 && type != DIDEVTYPE_JOYSTICK)) return DI_OK;

  for (int i = 0; i < HostJoystickCount(); i++) {
    // Rebuilt on the stack in each pass, so a callback must copy whatever it wants to keep.
    DIDEVICEINSTANCEA device;
    memset(&device, 0, sizeof device);
    device.dwSize = sizeof device;
    // Carries the host's id, not the index i, because CreateDeviceEx looks the joystick up again
    // by id and its index may have changed by then.
    device.guidInstance = InstanceGuidOf(HostJoystickIdAt(i));
    HostJoystickProductAt(i, (BYTE*)&device.guidProduct);
    device.dwDevType = DIDEVTYPE_JOYSTICK;
    HostJoystickNameAt(i, device.tszInstanceName, sizeof device.tszInstanceName);
    HostJoystickNameAt(i, device.tszProductName, sizeof device.tszProductName);
    if (callback(&device, context) == DIENUM_STOP) break;
  }
  return DI_OK;
}

HRESULT IDirectInput7A::CreateDeviceEx(REFGUID instance, REFIID iid, LPVOID* object, LPUNKNOWN outer) {
  LONG hr;
  if (SeamCallFails("IDirectInput7A::CreateDeviceEx", &hr)) return hr;
  if (object == NULL) return DIERR_INVALIDPARAM;
  *object = NULL;
  if (outer != NULL) return DIERR_NOAGGREGATION;
  if (!SameGuid(iid, IID_IDirectInputDevice7A)) return DIERR_NOINTERFACE;
  int id;
  if (!ObjectOf(this)->started || !IdOfInstanceGuid(instance, &id)) return DIERR_DEVICENOTREG;
  int index = -1;
  // A negative id marks the end of the list. The index is needed as well as the id: the product is
  // read by index, opening and reading go by id.
  for (int i = 0; HostJoystickIdAt(i) >= 0; i++)
    if (HostJoystickIdAt(i) == id) index = i;
  if (index < 0) return DIERR_DEVICENOTREG;  // unplugged since it was reported

  return NoThrow<HRESULT>(DIERR_OUTOFMEMORY, [&] {
    auto device = std::make_unique<JoystickDevice>();
    if (!HostJoystickOpen(id)) return DIERR_DEVICENOTREG;
    device->id = id;
    // Set only after the open succeeded, since the destructor closes the joystick whenever this is
    // true, also when a later step throws.
    device->open = true;
    HostJoystickReading reading;
    HostJoystickRead(id, &reading);
    HostJoystickProductAt(index, device->product);
    device->axisCount = reading.axisCount;
    for (AxisProperties& axis : device->axes) axis = DEFAULT_AXIS_PROPERTIES;
    IDirectInputDevice7A* made = device.get();
    device->owner = ObjectOf(this);
    Dinput().devices.Add(std::move(device));
    // Counted only once the table holds the device, so a throwing Add leaves the count unchanged.
    // The device's Release gives this reference back, not its destructor.
    ObjectOf(this)->references++;
    *object = made;
    return DI_OK;
  });
}

ULONG IDirectInput7A::Release() {
  LONG ignored;  // logged only: a release cannot fail
  SeamCallFails("IDirectInput7A::Release", &ignored);
  return DropInputObject(ObjectOf(this));
}

ULONG DropInputObject(InputObject* input) {
  // With one device open the count is 2: the caller's Release returns 1 and the object stays, then
  // the device's last Release brings it to 0.
  if (--input->references > 0) return input->references;
  Dinput().inputs.Remove(input);
  return 0;
}
