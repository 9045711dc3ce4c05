/*
 * Sets the shared settings' starting values, which also size the first window.
 */
#include "app/globals.h"

int ScreenWidth = 1024;
int ScreenHeight = 768;
WORD ScreenBits = 16;
int SurfaceMemory = 3;

HWND MainWindow = NULL;
BYTE AppActive = 0;
BYTE QuitRequest = 0;
BYTE JoystickPresent = 0;
