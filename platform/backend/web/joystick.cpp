// The joystick from the browser's Gamepad API: the first pad the page reports, its X and Y
// axes and buttons 0 to 10. A pad is named by its index in the page's list, which stays the
// same while it is attached. Pads are sampled only in HostJoysticksUpdate (and at the start).
#include <emscripten/html5.h>
#include <math.h>
#include <string.h>

#include <algorithm>

#include "host/host_joystick.h"
#include "web/web_state.h"

namespace {

const int PadAxes = 2;
const int PadButtons = 11;

int16_t AxisValue(double value) {
  long v = lround(value * 32767.0);
  return (int16_t)std::clamp(v, -32768L, 32767L);
}

// Takes the page's pads as they are now; the open pad's state when it is still attached.
void Sample() {
  Web.pads.first = -1;
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  int count = emscripten_get_num_gamepads();
  EmscriptenGamepadEvent pad;
  bool openSeen = false;
  for (int i = 0; i < count; i++) {
    if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected) continue;
    if (Web.pads.first < 0) {
      Web.pads.first = i;
      Web.pads.name = pad.id;
    }
    if (Web.pads.opens > 0 && i == Web.pads.openId) {
      openSeen = true;
      HostJoystickReading& r = Web.pads.reading;
      r.attached = true;
      r.axisCount = std::min(pad.numAxes, PadAxes);
      for (int a = 0; a < r.axisCount; a++) r.axes[a] = AxisValue(pad.axis[a]);
      r.buttonCount = std::min(pad.numButtons, PadButtons);
      for (int b = 0; b < r.buttonCount; b++) r.buttons[b] = pad.digitalButton[b] ? 1 : 0;
      r.hatCount = 0;
    }
  }
  if (Web.pads.opens > 0 && !openSeen) Web.pads.reading.attached = false;
}

}  // namespace

bool HostJoysticksStart() {
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return false;
  if (Web.pads.starts++ == 0) Sample();
  return true;
}

void HostJoysticksStop() {
  if (Web.pads.starts == 0) return;
  if (--Web.pads.starts == 0) {
    Web.pads.opens = 0;
    Web.pads.first = -1;
  }
}

int HostJoystickCount() { return Web.pads.starts > 0 && Web.pads.first >= 0 ? 1 : 0; }

int HostJoystickIdAt(int index) { return index == 0 && HostJoystickCount() == 1 ? Web.pads.first : -1; }

void HostJoystickNameAt(int index, char* name, int size) {
  if (name == NULL || size <= 0) return;
  name[0] = 0;
  if (HostJoystickIdAt(index) < 0) return;
  strncpy(name, Web.pads.name.c_str(), (size_t)size - 1);
  name[size - 1] = 0;
}

void HostJoystickProductAt(int index, uint8_t product[16]) {
  memset(product, 0, 16);
  if (HostJoystickIdAt(index) < 0) return;
  // The page names a model by its id text: the same text, the same sixteen bytes (FNV-1a
  // over the text, once per pair of bytes with the pair's number mixed in).
  for (int part = 0; part < 8; part++) {
    uint32_t hash = 2166136261u ^ (uint32_t)part;
    for (unsigned char c : Web.pads.name) hash = (hash ^ c) * 16777619u;
    product[2 * part] = (uint8_t)hash;
    product[2 * part + 1] = (uint8_t)(hash >> 8);
  }
}

bool HostJoystickOpen(int id) {
  if (Web.pads.starts == 0 || id < 0) return false;
  if (Web.pads.opens > 0) {
    if (id != Web.pads.openId) return false;  // one pad at a time
    Web.pads.opens++;
    return true;
  }
  if (id != Web.pads.first) return false;
  Web.pads.opens = 1;
  Web.pads.openId = id;
  Web.pads.reading = HostJoystickReading{};
  Sample();
  return true;
}

void HostJoystickClose(int id) {
  if (Web.pads.opens > 0 && id == Web.pads.openId) Web.pads.opens--;
}

void HostJoysticksUpdate() {
  if (Web.pads.starts > 0) Sample();
}

bool HostJoystickRead(int id, HostJoystickReading* reading) {
  if (Web.pads.opens == 0 || id != Web.pads.openId || reading == NULL) return false;
  *reading = Web.pads.reading;
  return true;
}
