// Mouse, button and character state, written by WindowProc and read by game code, and whether
// the system's pointer shows.
#include "app/app.h"
#include "app/framework_entry.h"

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

void StartPointerState() {
  MouseX = MouseY = 0;
  LeftButtonDown = RightButtonDown = 0;
  LeftDoubleClick = RightDoubleClick = 0;
  LeftClickX = LeftClickY = -1;
  LeftReleaseX = LeftReleaseY = -1;
  RightClickX = RightClickY = -1;
  RightReleaseX = RightReleaseY = -1;
  CharCode = 0;
  CharParam = 0;
  CharReady = 0;
}

// Shown or hidden whatever the display count stands at: the platform shows the pointer while
// its count is 0 or more. The count moves by one a call; a bound keeps a platform that refuses
// from looping on.
void ShowPointer(bool shown) {
  for (int i = 0; i < 64; i++) {
    int count = ShowCursor(shown ? TRUE : FALSE);
    if (shown ? count >= 0 : count < 0) return;
  }
}
