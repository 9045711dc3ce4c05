// The joystick: the first attached device, calibrated to the screen, read once per frame.
// Each call's arguments, results and bad input: docs/input.md.
#pragma once

#include "app/globals.h"

extern LPDIRECTINPUT7A pDirectInput;
extern LPDIRECTINPUTDEVICE7A pJoystick;
extern GUID JoyGuid;  // instance of the joystick the enumeration kept
extern BOOL JoyFound;  // set by the enumeration; cleared only when a run starts

extern int JoyX, JoyY;  // screen centre plus the axis values
extern BYTE JoyLeft, JoyRight, JoyUp, JoyDown;
extern BYTE JoyButton[11];
extern char JoyError[32];  // the calibration step that failed

int InitDirectInput(HWND window);
int CalibrateJoystick();
BOOL CALLBACK EnumJoysticksCallback(LPCDIDEVICEINSTANCEA instance, LPVOID context);
void ReadJoystick();
void AcquireJoystick(int acquire);
void ReleaseDirectInput();
