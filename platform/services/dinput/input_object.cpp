// The input object: created first, it finds the attached joysticks and opens them.
#include <string.h>

#include <memory>

#include "dinput/dinput_state.h"
#include "replay/replay.h"
#include "seam_points.h"
#include "shared/no_throw.h"
#include "shared/service_state.h"

namespace {
// Finds joysticks and makes devices in one of three ways: live from the host, live while writing
// records, or from a recording without asking the host. Recording and replay must keep the same
// order: one record for each joystick found, then an end record with the result, and one record
// for each device creation. The state's tables own the input objects and devices. Each device also
// counts as a reference on its input object, which therefore outlives the game's own release while
// a device still needs it.
ServiceState<DinputState> State;
}

DinputState& Dinput() { return State.Get(); }
void DinputStop() { State.Stop(); }

InputObject::~InputObject() {
  // Only an object whose start succeeded stops the host's joysticks, which keeps starts and stops
  // paired.
  if (started) HostJoysticksStop();
}

HRESULT WINAPI DirectInputCreateEx(HINSTANCE, DWORD version, REFIID iid, LPVOID* object, LPUNKNOWN outer) {
  LONG hr;
  if (SeamCallFails("DirectInputCreateEx", &hr)) return hr;
  if (object == NULL) return DIERR_INVALIDPARAM;
  *object = NULL;
  if (outer != NULL) return DIERR_NOAGGREGATION;
  // Just one version is accepted: with the default 0x0700, 0x0800 is reported as too new and
  // 0x0500 as too old.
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

namespace {

// Each joystick reported goes into a recording before the game's callback sees it.
void RecordJoystickFound(const DIDEVICEINSTANCEA& device) {
  if (!Recording()) return;
  NoThrow(false, [&] {
    Record r;
    r.kind = RECORD_JOYSTICK_FOUND;
    r.v[0] = device.dwDevType;
    // The layout is 16 bytes of instance GUID, 16 of product GUID, the instance name, a zero byte,
    // then the product name without a terminator. ReplayEnumDevices relies on it.
    r.bytes.assign((const char*)&device.guidInstance, 16);
    r.bytes.append((const char*)&device.guidProduct, 16);
    // The limit of one less than the array leaves room for the terminator when the name is copied
    // back in a replay.
    r.bytes.append(device.tszInstanceName, strnlen(device.tszInstanceName, sizeof device.tszInstanceName - 1));
    r.bytes.push_back('\0');
    r.bytes.append(device.tszProductName, strnlen(device.tszProductName, sizeof device.tszProductName - 1));
    RecordValue(r);
    return true;
  });
}

// In a replay the joysticks are the recording's, attached or not.
HRESULT ReplayEnumDevices(LPDIENUMDEVICESCALLBACKA callback, LPVOID context) {
  // The next kind is looked at afresh after each callback, because calls the game makes inside it,
  // such as creating a device, take their own records from between these.
  while (NextRecordKind() == RECORD_JOYSTICK_FOUND) {
    Record r = TakeRecord(RECORD_JOYSTICK_FOUND);
    if (callback == NULL) ReplayMismatch("IDirectInput7A::EnumDevices without a callback", RecordCallName(r.kind));
    DIDEVICEINSTANCEA device;
    // The cleared record also supplies the terminators of both names, which are copied below
    // without one.
    memset(&device, 0, sizeof device);
    device.dwSize = sizeof device;
    device.dwDevType = (DWORD)r.v[0];
    memcpy(&device.guidInstance, r.bytes.data(), 16);
    memcpy(&device.guidProduct, r.bytes.data() + 16, 16);
    // The search starts after the two GUIDs, as their bytes may be zero. For the name "Pad" it
    // finds 35, so 3 bytes are copied and the product name starts at 36.
    size_t zero = r.bytes.find('\0', 32);
    memcpy(device.tszInstanceName, r.bytes.data() + 32, zero - 32);
    memcpy(device.tszProductName, r.bytes.data() + zero + 1, r.bytes.size() - zero - 1);
    if (callback(&device, context) == DIENUM_STOP) break;
  }
  // A game that stops at the same joystick as in the recording finds the end record next.
  return (HRESULT)TakeRecord(RECORD_JOYSTICKS_END).v[0];
}

HRESULT EnumDevicesLive(IDirectInput7A* self, DWORD devType, LPDIENUMDEVICESCALLBACKA callback, LPVOID context) {
  LONG hr;
  if (SeamCallFails("IDirectInput7A::EnumDevices", &hr)) return hr;
  if (callback == NULL) return DIERR_INVALIDPARAM;
  // Only joysticks are known here, and only attached ones.
  DWORD type = devType & 0xFF;
  // Asking for another device type, or having no running host joysticks, is a success that reports
  // nothing. Only the low byte of the type counts.
  if (!ObjectOf(self)->started || (type != 0 && type != DIDEVTYPE_JOYSTICK)) return DI_OK;

  for (int i = 0; i < HostJoystickCount(); i++) {
    DIDEVICEINSTANCEA device;
    memset(&device, 0, sizeof device);
    device.dwSize = sizeof device;
    // The GUID carries the host's id rather than the index i, and CreateDeviceLive looks the index
    // up again from it.
    device.guidInstance = InstanceGuidOf(HostJoystickIdAt(i));
    HostJoystickProductAt(i, (BYTE*)&device.guidProduct);
    device.dwDevType = DIDEVTYPE_JOYSTICK;
    HostJoystickNameAt(i, device.tszInstanceName, sizeof device.tszInstanceName);
    HostJoystickNameAt(i, device.tszProductName, sizeof device.tszProductName);
    RecordJoystickFound(device);
    if (callback(&device, context) == DIENUM_STOP) break;
  }
  return DI_OK;
}

// A joystick device of the recording's: it reads nothing of the host.
HRESULT ReplayCreateDevice(IDirectInput7A* self, LPVOID* object) {
  Record r = TakeRecord(RECORD_JOYSTICK_MADE);
  // A creation that failed when recorded fails again with the same code and makes no device.
  if (r.v[0] != DI_OK) return (HRESULT)r.v[0];
  if (object == NULL) ReplayMismatch("IDirectInput7A::CreateDeviceEx without a place for it", RecordCallName(r.kind));
  return NoThrow<HRESULT>(DIERR_OUTOFMEMORY, [&] {
    auto device = std::make_unique<JoystickDevice>();
    // The axis count is all the device takes from the record. Its id stays -1 and open stays
    // false, as no host joystick stands behind it.
    device->axisCount = (int)r.v[1];
    for (AxisProperties& axis : device->axes) axis = DEFAULT_AXIS_PROPERTIES;
    IDirectInputDevice7A* made = device.get();
    device->owner = ObjectOf(self);
    Dinput().devices.Add(std::move(device));
    ObjectOf(self)->references++;
    *object = made;
    return DI_OK;
  });
}

// Declared ahead because CreateDeviceEx calls it before its definition further down.
HRESULT CreateDeviceLive(IDirectInput7A* self, REFGUID instance, REFIID iid, LPVOID* object, LPUNKNOWN outer);

}  // namespace

HRESULT IDirectInput7A::EnumDevices(DWORD devType, LPDIENUMDEVICESCALLBACKA callback, LPVOID context, DWORD) {
  if (Replaying()) return ReplayEnumDevices(callback, context);
  HRESULT hr = EnumDevicesLive(this, devType, callback, context);
  // Written on failure too, so a replay returns the same result.
  if (Recording()) {
    Record r;
    r.kind = RECORD_JOYSTICKS_END;
    r.v[0] = hr;
    RecordValue(r);
  }
  return hr;
}

HRESULT IDirectInput7A::CreateDeviceEx(REFGUID instance, REFIID iid, LPVOID* object, LPUNKNOWN outer) {
  if (Replaying()) return ReplayCreateDevice(this, object);
  HRESULT hr = CreateDeviceLive(this, instance, iid, object, outer);
  if (Recording()) {
    Record r;
    r.kind = RECORD_JOYSTICK_MADE;
    r.v[0] = hr;
    // The axis count is read only on success, when *object holds a device. The cast goes through
    // the interface type because that is the pointer type stored there.
    if (hr == DI_OK) r.v[1] = ObjectOf(static_cast<IDirectInputDevice7A*>(*object))->axisCount;
    RecordValue(r);
  }
  return hr;
}

namespace {

HRESULT CreateDeviceLive(IDirectInput7A* self, REFGUID instance, REFIID iid, LPVOID* object, LPUNKNOWN outer) {
  LONG hr;
  if (SeamCallFails("IDirectInput7A::CreateDeviceEx", &hr)) return hr;
  if (object == NULL) return DIERR_INVALIDPARAM;
  *object = NULL;
  if (outer != NULL) return DIERR_NOAGGREGATION;
  if (!SameGuid(iid, IID_IDirectInputDevice7A)) return DIERR_NOINTERFACE;
  int id;
  // The GUID must carry the joystick tag; its first field then gives the host's id.
  if (!ObjectOf(self)->started || !IdOfInstanceGuid(instance, &id)) return DIERR_DEVICENOTREG;
  int index = -1;
  // Walks the indices until the host returns a negative id. The index is needed as well as the id,
  // because the product is looked up by index.
  for (int i = 0; HostJoystickIdAt(i) >= 0; i++)
    if (HostJoystickIdAt(i) == id) index = i;
  if (index < 0) return DIERR_DEVICENOTREG;  // unplugged since it was reported

  return NoThrow<HRESULT>(DIERR_OUTOFMEMORY, [&] {
    auto device = std::make_unique<JoystickDevice>();
    if (!HostJoystickOpen(id)) return DIERR_DEVICENOTREG;
    device->id = id;
    device->open = true;
    HostJoystickReading reading;
    // This first reading serves only to learn how many axes the joystick has.
    HostJoystickRead(id, &reading);
    HostJoystickProductAt(index, device->product);
    device->axisCount = reading.axisCount;
    for (AxisProperties& axis : device->axes) axis = DEFAULT_AXIS_PROPERTIES;
    IDirectInputDevice7A* made = device.get();
    device->owner = ObjectOf(self);
    Dinput().devices.Add(std::move(device));
    // Counted only after the table has taken the device, so a failure before this leaves the input
    // object's count as it was.
    ObjectOf(self)->references++;
    *object = made;
    return DI_OK;
  });
}

}  // namespace

ULONG IDirectInput7A::Release() {
  LONG ignored;  // logged only: a release cannot fail
  SeamCallFails("IDirectInput7A::Release", &ignored);
  return DropInputObject(ObjectOf(this));
}

ULONG DropInputObject(InputObject* input) {
  // With one device open the count is 2, so the game's release leaves 1 and the object stays. At
  // zero the removal ends the object, and its destructor stops the host's joysticks if it had
  // started them.
  if (--input->references > 0) return input->references;
  Dinput().inputs.Remove(input);
  return 0;
}
