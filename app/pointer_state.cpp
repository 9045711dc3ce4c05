// Mouse, button and character state, written by WindowProc and read by game code.
#include "app/app.h"

int MouseX = 0, MouseY = 0;
BYTE LeftButtonDown = 0, RightButtonDown = 0;
BYTE LeftDoubleClick = 0, RightDoubleClick = 0;
int LeftClickX = -1, LeftClickY = -1;
int LeftReleaseX = -1, LeftReleaseY = -1;
int RightClickX = -1, RightClickY = -1;
int RightReleaseX = -1, RightReleaseY = -1;
DWORD CharCode = 0;
DWORD CharParam = 0;
BYTE CharReady = 0;
