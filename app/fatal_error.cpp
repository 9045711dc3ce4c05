// The single exit for a failed set-up or load step.
#include <stdio.h>

#include "app/app.h"
#include "app/shell_parts.h"
#include "input/joystick.h"
#include "sound/sound.h"
#include "video/video.h"

void FatalError(HWND window, const char* step) {
  DisarmExitHandler();
  ReleaseDirectDraw();
  ReleaseDirectSound();
  ReleaseDirectInput();
  ShowWindow(window, SW_HIDE);
  // "Программа прервана\nОшибка в %s" in code page 1251.
  static const char Format[] =
      "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xEF\xF0\xE5\xF0\xE2\xE0\xED\xE0\n"
      "\xCE\xF8\xE8\xE1\xEA\xE0 \xE2 %s";
  char message[256];
  // The platform's own wsprintfA has no bound: the name is cut first to what the buffer holds
  // beside the format's text.
  char name[sizeof message - (sizeof Format - 3)];
  snprintf(name, sizeof name, "%s", step);
  wsprintfA(message, Format, name);
#ifdef _WIN32
  // The platform's narrow call reads the text in the system's code page, which is 1251 only on
  // a Cyrillic system: the text goes as UTF-16 made from code page 1251, right on any system.
  WCHAR wide[sizeof message];
  if (MultiByteToWideChar(1251, 0, message, -1, wide, (int)(sizeof wide / sizeof wide[0])) > 0)
    MessageBoxW(window, wide, L"Brevok", MB_OK);
  else
    MessageBoxA(window, message, "Brevok", MB_OK);
#else
  MessageBoxA(window, message, "Brevok", MB_OK);  // our layer reads code page 1251 itself
#endif
  DestroyWindow(window);
}
