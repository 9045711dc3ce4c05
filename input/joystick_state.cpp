// The joystick's objects and what the last read left for game code.
#include <string.h>

#include "app/framework_entry.h"
#include "input/joystick.h"

LPDIRECTINPUT7A pDirectInput;
LPDIRECTINPUTDEVICE7A pJoystick;
GUID JoyGuid;
BOOL JoyFound;

int JoyX, JoyY;
BYTE JoyLeft, JoyRight, JoyUp, JoyDown;
BYTE JoyButton[11];
char JoyError[32];

// The objects themselves are released by ReleaseDirectInput.
void StartJoystickState() {
  pDirectInput = NULL;
  pJoystick = NULL;
  memset(&JoyGuid, 0, sizeof JoyGuid);
  JoyFound = 0;
  JoyX = JoyY = 0;
  JoyLeft = JoyRight = JoyUp = JoyDown = 0;
  memset(JoyButton, 0, sizeof JoyButton);
  memset(JoyError, 0, sizeof JoyError);
}
