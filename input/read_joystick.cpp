// Reading the joystick once per frame into the position, direction and button flags.
#include "input/joystick.h"

void ReadJoystick() {
  if (!pJoystick) return;  // only called with a device set up; nothing to read without one
  DIJOYSTATE state;
  pJoystick->Poll();
  HRESULT hr = pJoystick->GetDeviceState(sizeof(DIJOYSTATE), &state);
  if (hr == DIERR_INPUTLOST) {
    pJoystick->Acquire();
    hr = pJoystick->GetDeviceState(sizeof(DIJOYSTATE), &state);
  }
  if (hr != DI_OK) return;  // the last good read stands

  int halfWidth = ScreenWidth / 2, halfHeight = ScreenHeight / 2;
  int quarter = ScreenWidth / 4;  // all four directions trigger at the same distance
  JoyX = halfWidth + state.lX;
  JoyY = halfHeight + state.lY;
  JoyLeft = JoyX < halfWidth - quarter;
  JoyRight = JoyX > halfWidth + quarter;
  JoyUp = JoyY < halfHeight - quarter;
  JoyDown = JoyY > halfHeight + quarter;
  for (int i = 0; i < 11; i++) JoyButton[i] = (state.rgbButtons[i] & 0x80) != 0;
}

void AcquireJoystick(int acquire) {
  if (!pJoystick) return;
  if (acquire)
    pJoystick->Acquire();
  else
    pJoystick->Unacquire();
}
