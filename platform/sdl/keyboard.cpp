// One table says which SDL key is which virtual key and which PC scan code. Keys are taken
// by their position (SDL scan codes), the way the platform numbers letter keys.
#include <SDL.h>

#include "sdl/keyboard.h"
#include "win32/keys.h"

namespace {

// One row ties a physical key to its codes, and the lookups below scan the rows from the top, so
// the first match wins.
struct KeyRow {
  SDL_Scancode sdl;
  // Not unique: both Shift keys carry VK_SHIFT, and likewise for Ctrl and Alt.
  int virtualKey;
  int scanCode;
  // Tells apart keys that share a scan code: left and right Ctrl are both 0x1D, and only the right
  // one sets this.
  bool extended;
};

// Order matters where a virtual key has two rows: the left key stands before the right one, which
// makes it the answer of SdlScancodeOfKey.
const KeyRow Keys[] = {
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE, 0x01, false},
    {SDL_SCANCODE_1, '1', 0x02, false},
    {SDL_SCANCODE_2, '2', 0x03, false},
    {SDL_SCANCODE_3, '3', 0x04, false},
    {SDL_SCANCODE_4, '4', 0x05, false},
    {SDL_SCANCODE_5, '5', 0x06, false},
    {SDL_SCANCODE_6, '6', 0x07, false},
    {SDL_SCANCODE_7, '7', 0x08, false},
    {SDL_SCANCODE_8, '8', 0x09, false},
    {SDL_SCANCODE_9, '9', 0x0A, false},
    {SDL_SCANCODE_0, '0', 0x0B, false},
    {SDL_SCANCODE_BACKSPACE, VK_BACK, 0x0E, false},
    {SDL_SCANCODE_TAB, VK_TAB, 0x0F, false},
    {SDL_SCANCODE_Q, 'Q', 0x10, false},
    {SDL_SCANCODE_W, 'W', 0x11, false},
    {SDL_SCANCODE_E, 'E', 0x12, false},
    {SDL_SCANCODE_R, 'R', 0x13, false},
    {SDL_SCANCODE_T, 'T', 0x14, false},
    {SDL_SCANCODE_Y, 'Y', 0x15, false},
    {SDL_SCANCODE_U, 'U', 0x16, false},
    {SDL_SCANCODE_I, 'I', 0x17, false},
    {SDL_SCANCODE_O, 'O', 0x18, false},
    {SDL_SCANCODE_P, 'P', 0x19, false},
    {SDL_SCANCODE_RETURN, VK_RETURN, 0x1C, false},
    {SDL_SCANCODE_LCTRL, VK_CONTROL, 0x1D, false},
    {SDL_SCANCODE_A, 'A', 0x1E, false},
    {SDL_SCANCODE_S, 'S', 0x1F, false},
    {SDL_SCANCODE_D, 'D', 0x20, false},
    {SDL_SCANCODE_F, 'F', 0x21, false},
    {SDL_SCANCODE_G, 'G', 0x22, false},
    {SDL_SCANCODE_H, 'H', 0x23, false},
    {SDL_SCANCODE_J, 'J', 0x24, false},
    {SDL_SCANCODE_K, 'K', 0x25, false},
    {SDL_SCANCODE_L, 'L', 0x26, false},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT, 0x2A, false},
    {SDL_SCANCODE_Z, 'Z', 0x2C, false},
    {SDL_SCANCODE_X, 'X', 0x2D, false},
    {SDL_SCANCODE_C, 'C', 0x2E, false},
    {SDL_SCANCODE_V, 'V', 0x2F, false},
    {SDL_SCANCODE_B, 'B', 0x30, false},
    {SDL_SCANCODE_N, 'N', 0x31, false},
    {SDL_SCANCODE_M, 'M', 0x32, false},
    {SDL_SCANCODE_RSHIFT, VK_SHIFT, 0x36, false},
    {SDL_SCANCODE_LALT, VK_MENU, 0x38, false},
    {SDL_SCANCODE_SPACE, VK_SPACE, 0x39, false},
    {SDL_SCANCODE_F1, VK_F1, 0x3B, false},
    {SDL_SCANCODE_F2, VK_F2, 0x3C, false},
    {SDL_SCANCODE_F3, VK_F3, 0x3D, false},
    {SDL_SCANCODE_F4, VK_F4, 0x3E, false},
    {SDL_SCANCODE_F5, VK_F5, 0x3F, false},
    {SDL_SCANCODE_F6, VK_F6, 0x40, false},
    {SDL_SCANCODE_F7, VK_F7, 0x41, false},
    {SDL_SCANCODE_F8, VK_F8, 0x42, false},
    {SDL_SCANCODE_F9, VK_F9, 0x43, false},
    {SDL_SCANCODE_F10, VK_F10, 0x44, false},
    {SDL_SCANCODE_F11, VK_F11, 0x57, false},
    {SDL_SCANCODE_F12, VK_F12, 0x58, false},
    {SDL_SCANCODE_RCTRL, VK_CONTROL, 0x1D, true},
    {SDL_SCANCODE_RALT, VK_MENU, 0x38, true},
    {SDL_SCANCODE_HOME, VK_HOME, 0x47, true},
    {SDL_SCANCODE_UP, VK_UP, 0x48, true},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR, 0x49, true},
    {SDL_SCANCODE_LEFT, VK_LEFT, 0x4B, true},
    {SDL_SCANCODE_RIGHT, VK_RIGHT, 0x4D, true},
    {SDL_SCANCODE_END, VK_END, 0x4F, true},
    {SDL_SCANCODE_DOWN, VK_DOWN, 0x50, true},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT, 0x51, true},
    {SDL_SCANCODE_INSERT, VK_INSERT, 0x52, true},
    {SDL_SCANCODE_DELETE, VK_DELETE, 0x53, true},
};

}  // namespace

// A linear search by position. Right Ctrl, for example, gives VK_CONTROL, 0x1D and true.
SdlKeyInfo SdlKeyOfScancode(int sdlScancode) {
  for (const KeyRow& k : Keys)
    if (k.sdl == sdlScancode) return SdlKeyInfo{k.virtualKey, k.scanCode, k.extended};
  // Keys without a row, such as the numeric pad and punctuation, end here; no row uses 0 as its
  // virtual key, so 0 is unambiguous.
  return SdlKeyInfo{0, 0, false};
}

// Not a full inverse of SdlKeyOfScancode: right Shift maps to VK_SHIFT, which maps back to left
// Shift.
int SdlScancodeOfKey(int virtualKey) {
  for (const KeyRow& k : Keys)
    if (k.virtualKey == virtualKey) return k.sdl;
  // 0 is SDL_SCANCODE_UNKNOWN, which no row holds.
  return 0;
}

// Mouse buttons are answered from SDL's mouse state, everything else through the table.
bool SdlKeyHeld(int virtualKey) {
  // Without SDL's video subsystem there is no keyboard or mouse input, so nothing counts as held.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  if (virtualKey == VK_LBUTTON || virtualKey == VK_RBUTTON) {
    Uint32 buttons = SDL_GetMouseState(NULL, NULL);
    // SDL_BUTTON turns a button number into its mask bit: left is 1, giving bit 0, and right is 3,
    // giving bit 2.
    return (buttons & SDL_BUTTON(virtualKey == VK_LBUTTON ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT)) != 0;
  }
  int count = 0;
  // The array belongs to SDL and must not be freed; it is indexed by SDL scan code, and count
  // bounds the index below.
  const Uint8* state = SDL_GetKeyboardState(&count);
  // A virtual key may stand for two keys (left and right Shift, Ctrl, Alt).
  for (const KeyRow& k : Keys)
    if (k.virtualKey == virtualKey && k.sdl < count && state[k.sdl]) return true;
  // Also the result for a virtual key that has no row.
  return false;
}
