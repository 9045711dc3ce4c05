#include <SDL.h>
#include <string.h>

#include "host/host_joystick.h"

namespace {

// The SDL device index of the n-th joystick, or -1 when there are not that many.
int DeviceIndex(int n) { return n >= 0 && n < SDL_NumJoysticks() ? n : -1; }

// SDL reports -1 for an error.
int Limited(int count, int most) { return count < 0 ? 0 : count > most ? most : count; }

}  // namespace

bool HostJoysticksStart() {
  // The device is read whether or not the window has the focus, so a read gives the same
  // state under any window manager.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
  // No joystick events in the queue: they would pile up unread, and pumping the window's
  // events would then also move the joysticks between two reads.
  SDL_JoystickEventState(SDL_IGNORE);
  return true;
}

void HostJoysticksStop() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

int HostJoystickCount() {
  if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return 0;
  int count = SDL_NumJoysticks();
  return count < 0 ? 0 : count;
}

int HostJoystickIdAt(int index) {
  int device = DeviceIndex(index);
  return device < 0 ? -1 : (int)SDL_JoystickGetDeviceInstanceID(device);
}

void HostJoystickNameAt(int index, char* name, int size) {
  if (size <= 0) return;
  int device = DeviceIndex(index);
  const char* text = device < 0 ? NULL : SDL_JoystickNameForIndex(device);
  SDL_strlcpy(name, text ? text : "", (size_t)size);
}

void HostJoystickProductAt(int index, uint8_t product[16]) {
  int device = DeviceIndex(index);
  SDL_JoystickGUID guid;
  SDL_zero(guid);
  if (device >= 0) guid = SDL_JoystickGetDeviceGUID(device);
  static_assert(sizeof guid.data == 16, "a joystick model is named by 16 bytes");
  memcpy(product, guid.data, 16);
}

bool HostJoystickOpen(int id) {
  for (int n = 0;; n++) {
    int device = DeviceIndex(n);
    if (device < 0) return false;
    if (SDL_JoystickGetDeviceInstanceID(device) == id) return SDL_JoystickOpen(device) != NULL;
  }
}

void HostJoystickClose(int id) {
  if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id)) SDL_JoystickClose(joystick);
}

void HostJoysticksUpdate() {
  if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_JoystickUpdate();
}

bool HostJoystickRead(int id, HostJoystickReading* reading) {
  memset(reading, 0, sizeof *reading);
  if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return false;
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
  if (joystick == NULL) return false;
  reading->attached = SDL_JoystickGetAttached(joystick) == SDL_TRUE;
  if (!reading->attached) return true;
  // Counts in locals: the byte stores below could otherwise change them for all the compiler knows.
  int axes = Limited(SDL_JoystickNumAxes(joystick), HOST_JOYSTICK_MAX_AXES);
  int buttons = Limited(SDL_JoystickNumButtons(joystick), HOST_JOYSTICK_MAX_BUTTONS);
  int hats = Limited(SDL_JoystickNumHats(joystick), HOST_JOYSTICK_MAX_HATS);
  for (int i = 0; i < axes; i++) reading->axes[i] = SDL_JoystickGetAxis(joystick, i);
  for (int i = 0; i < buttons; i++) reading->buttons[i] = SDL_JoystickGetButton(joystick, i) ? 1 : 0;
  for (int i = 0; i < hats; i++) reading->hats[i] = SDL_JoystickGetHat(joystick, i);
  reading->axisCount = axes;
  reading->buttonCount = buttons;
  reading->hatCount = hats;
  return true;
}
