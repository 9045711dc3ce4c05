// The joystick from the browser's Gamepad API: the first pad the page reports, its X and Y
// axes and buttons 0 to 10. A pad is named by its index in the page's list, which stays the
// same while it is attached. Pads are sampled only in HostJoysticksUpdate (and at the start).
#include <emscripten/html5.h>
#include <math.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "host/host_joystick.h"

namespace {

const int PadAxes = 2;
const int PadButtons = 11;

struct WebPads {
  int starts = 0;
  int first = -1;  // the first attached pad's index, -1 when there is none
  std::string name;
  int opens = 0;  // opens of one pad not yet closed
  int openId = -1;
  HostJoystickReading reading = {};
};
WebPads Pads;

int16_t AxisValue(double value) {
  long v = lround(value * 32767.0);
  return (int16_t)std::clamp(v, -32768L, 32767L);
}

// Takes the page's pads as they are now; the open pad's state when it is still attached.
void Sample() {
  Pads.first = -1;
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  int count = emscripten_get_num_gamepads();
  static EmscriptenGamepadEvent pad;
  bool openSeen = false;
  for (int i = 0; i < count; i++) {
    if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected) continue;
    if (Pads.first < 0) {
      Pads.first = i;
      Pads.name = pad.id;
    }
    if (Pads.opens > 0 && i == Pads.openId) {
      openSeen = true;
      HostJoystickReading& r = Pads.reading;
      r.attached = true;
      r.axisCount = std::min(pad.numAxes, PadAxes);
      for (int a = 0; a < r.axisCount; a++) r.axes[a] = AxisValue(pad.axis[a]);
      r.buttonCount = std::min(pad.numButtons, PadButtons);
      for (int b = 0; b < r.buttonCount; b++) r.buttons[b] = pad.digitalButton[b] ? 1 : 0;
      r.hatCount = 0;
    }
  }
  if (Pads.opens > 0 && !openSeen) Pads.reading.attached = false;
}

}  // namespace

bool HostJoysticksStart() {
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return false;
  if (Pads.starts++ == 0) Sample();
  return true;
}

void HostJoysticksStop() {
  if (Pads.starts == 0) return;
  if (--Pads.starts == 0) {
    Pads.opens = 0;
    Pads.first = -1;
  }
}

int HostJoystickCount() { return Pads.starts > 0 && Pads.first >= 0 ? 1 : 0; }

int HostJoystickIdAt(int index) { return index == 0 && HostJoystickCount() == 1 ? Pads.first : -1; }

void HostJoystickNameAt(int index, char* name, int size) {
  if (name == NULL || size <= 0) return;
  name[0] = 0;
  if (HostJoystickIdAt(index) < 0) return;
  strncpy(name, Pads.name.c_str(), (size_t)size - 1);
  name[size - 1] = 0;
}

void HostJoystickProductAt(int index, uint8_t product[16]) {
  memset(product, 0, 16);
  if (HostJoystickIdAt(index) < 0) return;
  // The page names a model by its id text: the same text, the same sixteen bytes (FNV-1a
  // over the text, once per pair of bytes with the pair's number mixed in).
  for (int part = 0; part < 8; part++) {
    uint32_t hash = 2166136261u ^ (uint32_t)part;
    for (unsigned char c : Pads.name) hash = (hash ^ c) * 16777619u;
    product[2 * part] = (uint8_t)hash;
    product[2 * part + 1] = (uint8_t)(hash >> 8);
  }
}

bool HostJoystickOpen(int id) {
  if (Pads.starts == 0 || id < 0) return false;
  if (Pads.opens > 0) {
    if (id != Pads.openId) return false;  // one pad at a time
    Pads.opens++;
    return true;
  }
  if (id != Pads.first) return false;
  Pads.opens = 1;
  Pads.openId = id;
  Pads.reading = HostJoystickReading{};
  Sample();
  return true;
}

void HostJoystickClose(int id) {
  if (Pads.opens > 0 && id == Pads.openId) Pads.opens--;
}

void HostJoysticksUpdate() {
  if (Pads.starts > 0) Sample();
}

bool HostJoystickRead(int id, HostJoystickReading* reading) {
  if (Pads.opens == 0 || id != Pads.openId || reading == NULL) return false;
  *reading = Pads.reading;
  return true;
}
