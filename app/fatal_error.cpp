// The single exit for a failed set-up or load step.
#include "app/app.h"
#include "input/joystick.h"
#include "sound/sound.h"
#include "video/video.h"

void FatalError(HWND window, const char* step) {
  ReleaseDirectDraw();
  ReleaseDirectSound();
  ReleaseDirectInput();
  ShowWindow(window, SW_HIDE);
  // "Программа прервана\nОшибка в %s" in code page 1251.
  char message[256];
  wsprintfA(message,
            "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xEF\xF0\xE5\xF0\xE2\xE0\xED\xE0\n"
            "\xCE\xF8\xE8\xE1\xEA\xE0 \xE2 %s",
            step);
  MessageBoxA(window, message, "Brevok", MB_OK);
  DestroyWindow(window);
}
