// The program's spine: start-up in its fixed order, then the main loop that takes one window
// message per turn and runs a frame while the window is active.
#include <stdio.h>

#include "app/app.h"
#include "framework_entry.h"
#include "shell_parts.h"
#include "input/joystick.h"
#include "sound/sound.h"
#include "video/video.h"

namespace {

// The high bit means down at this moment; the mask drops the low bit, which can record an earlier
// press.
bool KeyHeld(int virtualKey) { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

// Window class and window; false when either could not be made.
bool CreateMainWindow(HINSTANCE instance) {
  WNDCLASSA windowClass;
  // Without CS_DBLCLKS Windows would send no double-click messages, and WindowProc could not set
  // LeftDoubleClick or RightDoubleClick.
  windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.cbClsExtra = 0;
  windowClass.cbWndExtra = 0;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(101));
  windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
  windowClass.hbrBackground = (HBRUSH)GetStockObject(BLACK_BRUSH);
  windowClass.lpszMenuName = "game";
  windowClass.lpszClassName = "game";
  if (RegisterClassA(&windowClass) == 0) return false;

  MainWindow = CreateWindowExA(0, "game", "game", WS_POPUP, 0, 0, ScreenWidth, ScreenHeight, NULL, NULL,
                               instance, NULL);
  return MainWindow != NULL;
}

// F12's screenshot that cannot be written says so once, and again after one that could.
void SaveScreenshot(bool& failing) {
  bool saved = SaveScreenBitmap(0, 0, ScreenWidth, ScreenHeight, pScreen, "screen.bmp");
  if (!saved && !failing) fprintf(stderr, "F12: screen.bmp could not be written in the working folder\n");
  failing = !saved;
}

void RunMainLoop() {
  MSG message;
  bool screenshotFailing = false;
  for (;;) {
    if (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) break;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    if (!AppActive) continue;
    if (!RestoreSurfaces()) break;
    StartFrameKeyPresses();
    GameFrame();
    if (QuitKeyHeld() || QuitRequest) {
      DestroyWindow(MainWindow);
    } else if (KeyHeld(VK_F12) || KeyPresses(VK_F12) > 0) {  // held, or tapped within the frame
      SaveScreenshot(screenshotFailing);
    }
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  StartFramework();
  if (!CreateMainWindow(instance)) return 0;
  ShowWindow(MainWindow, showCommand);
  UpdateWindow(MainWindow);
  ShowCursor(FALSE);
  SetTimer(MainWindow, 1, 1000, NULL);

  if (InitDirectInput(MainWindow)) JoystickPresent = 1;
  if (!InitDirectSound(MainWindow)) {
    FatalError(MainWindow, "InitDirectSound");
    return 0;
  }
  ScreenWidth = 800;
  ScreenHeight = 600;
  ScreenBits = 16;
  if (!InitDirectDraw(MainWindow, ScreenBits)) {
    FatalError(MainWindow, "InitDirectDraw");
    return 0;
  }
  InitGame();
  // A fatal error in InitGame has already destroyed the window: the end is not the game's.
  if (IsWindow(MainWindow)) ArmExitHandler();
  StartFrameWait();

  RunMainLoop();
  RunExitHandler();  // the loop ended with the window still there (a quit message, lost surfaces)
  return 0;
}

// True means WM_QUIT has left the queue, so RunMainLoop will not see it: the caller must end the
// program itself. False covers both an empty queue and a dispatched message.
bool PeekOneMessage() {
  MSG message;
  if (!PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) return false;
  if (message.message == WM_QUIT) return true;
  TranslateMessage(&message);
  DispatchMessageA(&message);
  return false;
}
