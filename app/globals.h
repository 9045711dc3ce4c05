// Settings and flags shared by every subsystem (docs/app.md).
#pragma once

#include "platform.h"

// A colour in the display's pixel format: the low 8, 16 or 32 bits are used by ScreenBits.
typedef DWORD PixelColor;

extern int ScreenWidth;    // 1024 until the display is set up, then 800
extern int ScreenHeight;   // 768, then 600
extern WORD ScreenBits;    // 8, 16 or 32
extern int SurfaceMemory;  // 1 system memory, 2 video memory, 3 video memory then system memory

extern HWND MainWindow;
extern BYTE AppActive;        // 1 while the window is not minimised
extern BYTE QuitRequest;      // set by game code to end the program as Esc does
extern BYTE JoystickPresent;  // 1 when the joystick was set up
