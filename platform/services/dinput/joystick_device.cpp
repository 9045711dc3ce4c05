// One joystick: set up, acquired, polled and read in the joystick record.
#include <string.h>

#include "dinput/dinput_state.h"
#include "replay/replay.h"
#include "seam_points.h"
#include "win32/layer_clock.h"

JoystickDevice::~JoystickDevice() {
  if (open) HostJoystickClose(id);
}

namespace {

// Point-of-view directions by SDL hat bits: up is 0, clockwise in hundredths of a degree.
const DWORD Centred = 0xFFFFFFFF;
// Bits 1 up, 2 right, 4 down, 8 left; opposite directions together read as centred.
const DWORD PovOfHat[16] = {
    Centred, 0,     9000,    4500,    18000,   Centred, 13500,   Centred,  // -, U, R, UR, D, UD, RD, URD
    27000,   31500, Centred, Centred, 22500,   Centred, Centred, Centred,  // L, UL, RL, URL, DL, UDL, RDL, all
};

// Takes the joystick's state; once it went away, an acquired device is lost.
bool StillAttached(JoystickDevice* device, HostJoystickReading* reading) {
  if (HostJoystickRead(device->id, reading) && reading->attached) return true;
  if (device->acquired) {
    device->acquired = false;
    device->lost = true;
  }
  return false;
}

// After an unplugging, an attached joystick of the same model takes the lost one's place.
bool PluggedBackIn(JoystickDevice* device) {
  for (int i = 0; HostJoystickIdAt(i) >= 0; i++) {
    BYTE product[16];
    HostJoystickProductAt(i, product);
    int id = HostJoystickIdAt(i);
    if (id == device->id || memcmp(product, device->product, sizeof product) != 0) continue;
    if (!HostJoystickOpen(id)) continue;
    HostJoystickClose(device->id);
    device->id = id;
    return true;
  }
  return false;
}

}  // namespace

HRESULT IDirectInputDevice7A::SetCooperativeLevel(HWND window, DWORD flags) {
  LONG hr;
  if (SeamCallFails("IDirectInputDevice7A::SetCooperativeLevel", &hr)) return hr;
  JoystickDevice* device = ObjectOf(this);
  DWORD sharing = flags & (DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE);
  DWORD focus = flags & (DISCL_FOREGROUND | DISCL_BACKGROUND);
  if (window == NULL || (flags & ~0xFu) != 0 || (sharing != DISCL_EXCLUSIVE && sharing != DISCL_NONEXCLUSIVE) ||
      (focus != DISCL_FOREGROUND && focus != DISCL_BACKGROUND))
    return DIERR_INVALIDPARAM;
  if (device->acquired) return DIERR_ACQUIRED;
  device->window = window;
  device->cooperation = flags;
  return DI_OK;
}

HRESULT IDirectInputDevice7A::SetDataFormat(LPCDIDATAFORMAT format) {
  LONG hr;
  if (SeamCallFails("IDirectInputDevice7A::SetDataFormat", &hr)) return hr;
  JoystickDevice* device = ObjectOf(this);
  if (format != &c_dfDIJoystick) return DIERR_INVALIDPARAM;  // the one format a joystick is read in
  if (device->acquired) return DIERR_ACQUIRED;
  device->formatSet = true;
  return DI_OK;
}

namespace {

static_assert(sizeof(DIJOYSTATE) == JoystickStateBytes, "a recording holds a DIJOYSTATE as it is");

enum JoystickCallKind : uint8_t { JOYSTICK_ACQUIRE = 0, JOYSTICK_UNACQUIRE = 1, JOYSTICK_POLL = 2 };
const char* const JoystickCallNames[3] = {"IDirectInputDevice7A::Acquire", "IDirectInputDevice7A::Unacquire",
                                          "IDirectInputDevice7A::Poll"};

HRESULT AcquireLive(IDirectInputDevice7A* self) {
  LONG hr;
  if (SeamCallFails("IDirectInputDevice7A::Acquire", &hr)) return hr;
  JoystickDevice* device = ObjectOf(self);
  if (!device->formatSet) return DIERR_INVALIDPARAM;
  if (device->acquired) return DI_NOEFFECT;
  HostJoystickReading reading;
  if (!StillAttached(device, &reading)) {
    HostJoysticksUpdate();  // a joystick plugged in since is seen only after an update
    if (!PluggedBackIn(device)) return DIERR_INPUTLOST;
    HostJoysticksUpdate();  // and its state only after one more
  }
  device->acquired = true;
  device->lost = false;
  return DI_OK;
}

HRESULT UnacquireLive(IDirectInputDevice7A* self) {
  LONG hr;
  if (SeamCallFails("IDirectInputDevice7A::Unacquire", &hr)) return hr;
  JoystickDevice* device = ObjectOf(self);
  if (!device->acquired && !device->lost) return DI_NOEFFECT;
  device->acquired = false;
  device->lost = false;
  return DI_OK;
}

HRESULT PollLive(IDirectInputDevice7A* self) {
  LONG hr;
  if (SeamCallFails("IDirectInputDevice7A::Poll", &hr)) return hr;
  JoystickDevice* device = ObjectOf(self);
  if (device->lost) return DIERR_INPUTLOST;
  if (!device->acquired) return DIERR_NOTACQUIRED;
  HostJoysticksUpdate();
  HostJoystickReading reading;
  return StillAttached(device, &reading) ? DI_OK : DIERR_INPUTLOST;
}

HRESULT GetDeviceStateLive(IDirectInputDevice7A* self, DWORD size, LPVOID data) {
  LONG hr;
  if (SeamCallFails("IDirectInputDevice7A::GetDeviceState", &hr)) return hr;
  JoystickDevice* device = ObjectOf(self);
  if (data == NULL || !device->formatSet || size != sizeof(DIJOYSTATE)) return DIERR_INVALIDPARAM;
  if (device->lost) return DIERR_INPUTLOST;
  if (!device->acquired) return DIERR_NOTACQUIRED;
  HostJoystickReading reading;
  if (!StillAttached(device, &reading)) return DIERR_INPUTLOST;

  DIJOYSTATE state;
  memset(&state, 0, sizeof state);
  LONG* axes[HOST_JOYSTICK_MAX_AXES] = {&state.lX,  &state.lY,  &state.lZ,           &state.lRx,
                                       &state.lRy, &state.lRz, &state.rglSlider[0], &state.rglSlider[1]};
  int axisCount = reading.axisCount < device->axisCount ? reading.axisCount : device->axisCount;
  for (int i = 0; i < axisCount; i++) *axes[i] = MapAxis(reading.axes[i], device->axes[i]);
  for (int i = 0; i < 4; i++) state.rgdwPOV[i] = i < reading.hatCount ? PovOfHat[reading.hats[i] & 0xF] : Centred;
  for (int i = 0; i < reading.buttonCount; i++) state.rgbButtons[i] = reading.buttons[i] ? 0x80 : 0;
  memcpy(data, &state, sizeof state);
  return DI_OK;
}

// What the game receives of a joystick comes from the recording in a replay (no joystick need
// be attached then), and goes into it in a recording.
HRESULT JoystickCall(IDirectInputDevice7A* self, uint8_t which, HRESULT (*live)(IDirectInputDevice7A*)) {
  if (Replaying()) {
    Record r = TakeRecord(RECORD_JOYSTICK_CALL);
    if (r.flags != which) ReplayMismatch(JoystickCallNames[which], JoystickCallNames[r.flags]);
    JoystickDevice* device = ObjectOf(self);
    if (r.v[0] == DI_OK && which != JOYSTICK_POLL) {
      device->acquired = which == JOYSTICK_ACQUIRE;
      device->lost = false;
    }
    return (HRESULT)r.v[0];
  }
  HRESULT hr = live(self);
  if (Recording()) {
    Record r;
    r.kind = RECORD_JOYSTICK_CALL;
    r.flags = which;
    r.v[0] = hr;
    RecordValue(r);
  }
  return hr;
}

}  // namespace

HRESULT IDirectInputDevice7A::Acquire() { return JoystickCall(this, JOYSTICK_ACQUIRE, AcquireLive); }
HRESULT IDirectInputDevice7A::Unacquire() { return JoystickCall(this, JOYSTICK_UNACQUIRE, UnacquireLive); }

HRESULT IDirectInputDevice7A::Poll() {
  CountLayerCall();
  return JoystickCall(this, JOYSTICK_POLL, PollLive);
}

HRESULT IDirectInputDevice7A::GetDeviceState(DWORD size, LPVOID data) {
  CountLayerCall();
  if (Replaying()) {
    Record r = TakeRecord(RECORD_JOYSTICK_STATE);
    if (r.v[0] == DI_OK) {
      if (data == NULL || size != sizeof(DIJOYSTATE))
        ReplayMismatch("IDirectInputDevice7A::GetDeviceState without a DIJOYSTATE", RecordCallName(r.kind));
      memcpy(data, r.bytes.data(), sizeof(DIJOYSTATE));
    }
    return (HRESULT)r.v[0];
  }
  HRESULT hr = GetDeviceStateLive(this, size, data);
  if (Recording()) {
    Record r;
    r.kind = RECORD_JOYSTICK_STATE;
    r.v[0] = hr;
    if (hr == DI_OK) r.bytes.assign((const char*)data, sizeof(DIJOYSTATE));
    RecordValue(r);
  }
  return hr;
}

ULONG IDirectInputDevice7A::Release() {
  LONG ignored;  // logged only: a release cannot fail
  SeamCallFails("IDirectInputDevice7A::Release", &ignored);
  JoystickDevice* device = ObjectOf(this);
  if (--device->references > 0) return device->references;
  InputObject* owner = device->owner;
  Dinput().devices.Remove(this);  // closes its joystick
  DropInputObject(owner);
  return 0;
}
