/*
 * Attaches joysticks that exist only inside SDL, drives their axes, buttons and hats, and counts
 * the real ones beside them. Attaching fills a slot in a shared table and returns an id, which the
 * setters and the detach call use to find the slot again. Each attached joystick keeps one
 * HostJoysticksStart open until its detach calls HostJoysticksStop.
 */
#include <SDL.h>

#include "host/host_joystick.h"
#include "host/host_testing.h"

namespace {

// SDL takes new values of a virtual joystick through a handle of its own.
struct VirtualJoystick {
  // SDL's instance id stays with the joystick while it is attached, unlike its device index, which
  // can shift as others come and go.
  int id;
  // NULL marks a free slot.
  SDL_Joystick* handle;
};
VirtualJoystick Attached[8];

VirtualJoystick* Find(int id) {
  for (VirtualJoystick& v : Attached)
    if (v.handle != NULL && v.id == id) return &v;
  return NULL;
}

}  // namespace

int HostAttachVirtualJoystick(int axes, int buttons, int hats, const char* name) {
  VirtualJoystick* slot = NULL;
  for (VirtualJoystick& v : Attached)
    if (v.handle == NULL && slot == NULL) slot = &v;
  // The slot is tested first, so a full table returns without a start that would need its own
  // stop.
  if (slot == NULL || !HostJoysticksStart()) return -1;
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
  desc.naxes = (Uint16)axes;
  desc.nbuttons = (Uint16)buttons;
  desc.nhats = (Uint16)hats;
  desc.name = name;
  int device = SDL_JoystickAttachVirtualEx(&desc);
  SDL_Joystick* handle = device < 0 ? NULL : SDL_JoystickOpen(device);
  // A failure undoes what was done so far: the device is detached if it was made, then the start
  // is matched by a stop.
  if (handle == NULL) {
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    HostJoysticksStop();
    return -1;
  }
  *slot = VirtualJoystick{(int)SDL_JoystickInstanceID(handle), handle};
  return slot->id;
}

bool HostSetVirtualJoystickAxis(int id, int axis, int value) {
  VirtualJoystick* v = Find(id);
  // Clamping comes before the narrowing: 40000 becomes 32767 instead of wrapping to a negative
  // value.
  Sint16 clamped = (Sint16)SDL_clamp(value, SDL_JOYSTICK_AXIS_MIN, SDL_JOYSTICK_AXIS_MAX);
  return v != NULL && SDL_JoystickSetVirtualAxis(v->handle, axis, clamped) == 0;
}

bool HostSetVirtualJoystickButton(int id, int button, bool down) {
  VirtualJoystick* v = Find(id);
  return v != NULL && SDL_JoystickSetVirtualButton(v->handle, button, down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

bool HostSetVirtualJoystickHat(int id, int hat, uint8_t bits) {
  VirtualJoystick* v = Find(id);
  return v != NULL && SDL_JoystickSetVirtualHat(v->handle, hat, bits) == 0;
}

bool HostDetachVirtualJoystick(int id) {
  VirtualJoystick* v = Find(id);
  if (v == NULL) return false;
  // SDL detaches by device index, so the id is looked up in the present list; the loop ends at the
  // match because removal shifts the indexes.
  int count = SDL_NumJoysticks();
  for (int i = 0; i < count; i++)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) {
      SDL_JoystickDetachVirtual(i);
      break;
    }
  SDL_JoystickClose(v->handle);
  *v = VirtualJoystick{};
  HostJoysticksStop();
  return true;
}

// SDL 2.26 has no setting that leaves the machine's joysticks out of its list (its lists of
// devices to ignore are for game controllers), so the tests look for them instead.
int HostRealJoystickCount() {
  // A failed start also gives 0, the same answer as a machine without real joysticks.
  if (!HostJoysticksStart()) return 0;
  int real = 0;
  int count = SDL_NumJoysticks();
  for (int i = 0; i < count; i++)
    if (!SDL_JoystickIsVirtual(i)) real++;
  HostJoysticksStop();
  return real;
}
