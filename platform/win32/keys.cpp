// The held-now test of a key, from SDL's keyboard state as of the last pump.
#include "sdl/keyboard.h"
#include "win32/key_state_source.h"
#include "win32/keys.h"

KeyStateSource TheKeyStateSource;

SHORT GetAsyncKeyState(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  KeyStateSource& s = TheKeyStateSource;
  if (s.recording) s.asked.push_back(virtualKey);
  bool held = s.forced[virtualKey] != KEY_REAL ? s.forced[virtualKey] == KEY_HELD : SdlKeyHeld(virtualKey);
  return held ? (SHORT)0x8000 : 0;
}
