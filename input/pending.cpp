// Placeholder until the joystick subsystem lands: lets the other subsystems link. Deleted then.
#include "input/joystick.h"

BYTE JoyLeft, JoyRight, JoyUp, JoyDown;
int InitDirectInput(HWND) { return 0; }
void ReadJoystick() {}
void ReleaseDirectInput() {}
