// The framework's state around a run of WinMain: every part's globals started afresh, and the
// objects of a run released at its end.
#include "app/app.h"
#include "app/framework_entry.h"
#include "input/joystick.h"
#include "sound/sound.h"
#include "video/video.h"

void StartFramework() {
  StartAppGlobals();
  StartPointerState();
  StartKeyPresses();
  StartSaveFolder();
  StartDisplayState();
  StartJoystickState();
  StartSoundState();
}

void StopFramework() {
  ReleaseDirectDraw();
  ReleaseDirectSound();
  ReleaseDirectInput();
  StartFramework();
}
