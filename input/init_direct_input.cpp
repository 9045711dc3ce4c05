// Finding the first attached joystick and setting it up for the game.
#include "input/joystick.h"

namespace {
HWND SetupWindow;  // the device cooperates with this window
}

BOOL CALLBACK EnumJoysticksCallback(LPCDIDEVICEINSTANCEA instance, LPVOID) {
  JoyGuid = instance->guidInstance;
  JoyFound = 1;
  return DIENUM_STOP;  // the first joystick reported is the one used
}

// Any failure leaves what was created for ReleaseDirectInput.
int InitDirectInput(HWND window) {
  SetupWindow = window;
  // GWLP_HINSTANCE serves 32 and 64-bit builds alike; GWL_HINSTANCE exists in 32-bit ones only.
  HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(SetupWindow, GWLP_HINSTANCE);
  if (DirectInputCreateEx(instance, DIRECTINPUT_VERSION, IID_IDirectInput7A, (LPVOID*)&pDirectInput, NULL) != DI_OK)
    return 0;
  if (pDirectInput->EnumDevices(DIDEVTYPE_JOYSTICK, EnumJoysticksCallback, NULL, DIEDFL_ATTACHEDONLY) != DI_OK)
    return 0;
  if (!JoyFound) return 0;
  if (pDirectInput->CreateDeviceEx(JoyGuid, IID_IDirectInputDevice7A, (LPVOID*)&pJoystick, NULL) != DI_OK) return 0;
  if (pJoystick->SetCooperativeLevel(SetupWindow, DISCL_EXCLUSIVE | DISCL_FOREGROUND) != DI_OK) return 0;
  if (pJoystick->SetDataFormat(&c_dfDIJoystick) != DI_OK) return 0;
  if (!CalibrateJoystick()) return 0;
  pJoystick->Acquire();  // the set-up stands without it
  return 1;
}

void ReleaseDirectInput() {
  if (pJoystick) {
    pJoystick->Unacquire();
    pJoystick->Release();
    pJoystick = NULL;
  }
  if (pDirectInput) {
    pDirectInput->Release();
    pDirectInput = NULL;
  }
}
