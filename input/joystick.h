// The joystick: the first attached device, calibrated to the screen, read once per frame.
#pragma once

#include "app/globals.h"

extern int JoyX, JoyY;  // screen centre plus the axis values
extern BYTE JoyLeft, JoyRight, JoyUp, JoyDown;
extern BYTE JoyButton[11];
extern char JoyError[32];  // the calibration step that failed

int InitDirectInput(HWND window);
int CalibrateJoystick();
void ReadJoystick();
void AcquireJoystick(int acquire);
void ReleaseDirectInput();
