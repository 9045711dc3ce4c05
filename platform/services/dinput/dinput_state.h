// The joystick service's state: the live input objects and devices, released when it stops
// (devices first, as each holds its input object).
#pragma once

#include "dinput/dinput_objects.h"
#include "shared/handle_table.h"

struct DinputState {
  HandleTable<InputObject, IDirectInput7A*> inputs;
  HandleTable<JoystickDevice, IDirectInputDevice7A*> devices;
};

// The state, started at the first call that needs it.
DinputState& Dinput();
void DinputStop();
