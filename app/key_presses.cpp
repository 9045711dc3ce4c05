// Presses counted a frame at a time: the window procedure counts each key and mouse button
// going down as its message arrives, and the start of each frame hands the game the counts
// since the previous start, so that a tap shorter than a frame is seen once.
#include "app/app.h"
#include "app/framework_entry.h"
#include "app/shell_parts.h"

namespace {

int Arriving[256];   // since the current frame started
int LastFrame[256];   // between the starts of the previous frame and this one

void Count(int virtualKey) {
  if (virtualKey > 0 && virtualKey < 256 && Arriving[virtualKey] < 0x7FFFFFFF) Arriving[virtualKey]++;
}

}  // namespace

void NoteKeyMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (((DWORD)lParam & (1u << 30)) == 0) Count((int)(wParam & 0xFF));  // not a repeat
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: Count(VK_LBUTTON); break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: Count(VK_RBUTTON); break;
    default: break;
  }
}

void StartKeyPresses() {
  for (int i = 0; i < 256; i++) Arriving[i] = LastFrame[i] = 0;
}

void StartFrameKeyPresses() {
  for (int i = 0; i < 256; i++) {
    LastFrame[i] = Arriving[i];
    Arriving[i] = 0;
  }
}

int KeyPresses(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  return LastFrame[virtualKey];
}
