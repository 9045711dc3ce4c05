// The identifiers, properties and the joystick format of the joystick service.
#include <string.h>

#include "dinput/dinput_objects.h"

// Our own values: they only tell the interfaces apart inside the layer.
const IID IID_IDirectInput7A = {0x6a6f7901, 0x0007, 0x0001, {0x64, 0x69, 0x6e, 0x70, 0x75, 0x74, 0x37, 0x41}};
const IID IID_IDirectInputDevice7A = {0x6a6f7901, 0x0007, 0x0002, {0x64, 0x69, 0x6e, 0x70, 0x75, 0x74, 0x37, 0x41}};

// Told apart by address; the contents only keep them distinct to a reader of memory.
const GUID DIPROP_RANGE = {0x6a6f7902, 0, 4, {0, 0, 0, 0, 0, 0, 0, 0}};
const GUID DIPROP_DEADZONE = {0x6a6f7902, 0, 5, {0, 0, 0, 0, 0, 0, 0, 0}};
const GUID DIPROP_SATURATION = {0x6a6f7902, 0, 6, {0, 0, 0, 0, 0, 0, 0, 0}};

// The device knows this format by its address: it fills the whole DIJOYSTATE.
const DIDATAFORMAT c_dfDIJoystick = {sizeof(DIDATAFORMAT), sizeof(DIOBJECTDATAFORMAT), DIDF_ABSAXIS,
                                     sizeof(DIJOYSTATE), 0, NULL};

static_assert(sizeof(DIJOYSTATE) == 80, "the joystick record is 80 bytes");
static_assert(sizeof(DIPROPHEADER) == 16 && sizeof(DIPROPDWORD) == 20 && sizeof(DIPROPRANGE) == 24,
              "property records have the platform's sizes");

bool SameGuid(const GUID& a, const GUID& b) { return memcmp(&a, &b, sizeof(GUID)) == 0; }

namespace {
const GUID InstanceTag = {0, 0x6a6f, 0x7973, {0x74, 0x69, 0x63, 0x6b, 0x2d, 0x69, 0x64, 0x00}};
}

GUID InstanceGuidOf(int id) {
  GUID guid = InstanceTag;
  guid.Data1 = (DWORD)id;
  return guid;
}

bool IdOfInstanceGuid(const GUID& guid, int* id) {
  GUID tag = guid;
  tag.Data1 = 0;
  if (!SameGuid(tag, InstanceTag)) return false;
  *id = (int)guid.Data1;
  return true;
}
