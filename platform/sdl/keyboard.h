// The keyboard as SDL sees it, in the platform's virtual-key codes.
#pragma once

// What a physical key is to the window messages.
struct SdlKeyInfo {
  int virtualKey;  // 0 when the key has no code of ours
  int scanCode;    // the PC keyboard's set-1 scan code
  bool extended;   // the key of the extended keypad (arrows, editing keys, right Ctrl/Alt)
};

// The key of an SDL scan code.
SdlKeyInfo SdlKeyOfScancode(int sdlScancode);
// The SDL scan code of a virtual key, or 0 when it has none here.
int SdlScancodeOfKey(int virtualKey);

// Held now, as of the last pump of SDL's events.
bool SdlKeyHeld(int virtualKey);
