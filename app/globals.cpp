/*
 * Defines the shared settings and flags, and returns them to their initial values around each run.
 */
#include "app/framework_entry.h"
#include "app/globals.h"
#include "app/app.h"
#include "app/shell_parts.h"

int ScreenWidth = 1024;
int ScreenHeight = 768;
WORD ScreenBits = 16;
int SurfaceMemory = 3;

HWND MainWindow = NULL;
BYTE AppActive = 0;
BYTE QuitRequest = 0;
BYTE JoystickPresent = 0;

void StartAppGlobals() {
  // Repeats the initialisers above, so change both together.
  ScreenWidth = 1024;
  ScreenHeight = 768;
  ScreenBits = 16;
  SurfaceMemory = 3;
  MainWindow = NULL;
  AppActive = 0;
  QuitRequest = 0;
  JoystickPresent = 0;
  // The quit key and exit handler live in program_end.cpp; without these calls an earlier run's
  // handler would stay set.
  SetQuitKey(VK_ESCAPE);
  SetExitHandler(NULL);
  DisarmExitHandler();
}
