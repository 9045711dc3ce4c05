// The joystick's objects and what the last read left for game code.
#include "input/joystick.h"

LPDIRECTINPUT7A pDirectInput;
LPDIRECTINPUTDEVICE7A pJoystick;
GUID JoyGuid;
BOOL JoyFound;

int JoyX, JoyY;
BYTE JoyLeft, JoyRight, JoyUp, JoyDown;
BYTE JoyButton[11];
char JoyError[32];
