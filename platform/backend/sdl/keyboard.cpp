// Which SDL key is which host key. Keys are taken by their position (SDL scan codes), the way
// the PC keyboard's scan codes number them.
#include <SDL.h>

#include "host/host_events.h"
#include "sdl/sdl_shared.h"

namespace {

// A pair links one SDL scan code with one host code, and both lookups below read the same pairs,
// so the two directions cannot disagree.
struct KeyRow {
  SDL_Scancode sdl;
  int key;
};

// Both lookups take the first row that matches, so each SDL key and each host code must stand in
// one row only; a second row would be hidden in that direction. HOST_KEY_EXTENDED keeps apart keys
// that share a low code: Home is HOST_KEY_EXTENDED | 0x47, while 7 on the keypad is plain 0x47.
const KeyRow Keys[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},
    {SDL_SCANCODE_1, 0x02},
    {SDL_SCANCODE_2, 0x03},
    {SDL_SCANCODE_3, 0x04},
    {SDL_SCANCODE_4, 0x05},
    {SDL_SCANCODE_5, 0x06},
    {SDL_SCANCODE_6, 0x07},
    {SDL_SCANCODE_7, 0x08},
    {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A},
    {SDL_SCANCODE_0, 0x0B},
    {SDL_SCANCODE_BACKSPACE, 0x0E},
    {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, 0x10},
    {SDL_SCANCODE_W, 0x11},
    {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13},
    {SDL_SCANCODE_T, 0x14},
    {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16},
    {SDL_SCANCODE_I, 0x17},
    {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19},
    {SDL_SCANCODE_RETURN, 0x1C},
    {SDL_SCANCODE_LCTRL, 0x1D},
    {SDL_SCANCODE_A, 0x1E},
    {SDL_SCANCODE_S, 0x1F},
    {SDL_SCANCODE_D, 0x20},
    {SDL_SCANCODE_F, 0x21},
    {SDL_SCANCODE_G, 0x22},
    {SDL_SCANCODE_H, 0x23},
    {SDL_SCANCODE_J, 0x24},
    {SDL_SCANCODE_K, 0x25},
    {SDL_SCANCODE_L, 0x26},
    {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_Z, 0x2C},
    {SDL_SCANCODE_X, 0x2D},
    {SDL_SCANCODE_C, 0x2E},
    {SDL_SCANCODE_V, 0x2F},
    {SDL_SCANCODE_B, 0x30},
    {SDL_SCANCODE_N, 0x31},
    {SDL_SCANCODE_M, 0x32},
    {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_LALT, 0x38},
    {SDL_SCANCODE_SPACE, 0x39},
    {SDL_SCANCODE_F1, 0x3B},
    {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},
    {SDL_SCANCODE_F4, 0x3E},
    {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41},
    {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},
    {SDL_SCANCODE_F10, 0x44},
    {SDL_SCANCODE_F11, 0x57},
    {SDL_SCANCODE_F12, 0x58},
    {SDL_SCANCODE_RCTRL, HOST_KEY_EXTENDED | 0x1D},
    {SDL_SCANCODE_RALT, HOST_KEY_EXTENDED | 0x38},
    {SDL_SCANCODE_HOME, HOST_KEY_EXTENDED | 0x47},
    {SDL_SCANCODE_UP, HOST_KEY_EXTENDED | 0x48},
    {SDL_SCANCODE_PAGEUP, HOST_KEY_EXTENDED | 0x49},
    {SDL_SCANCODE_LEFT, HOST_KEY_EXTENDED | 0x4B},
    {SDL_SCANCODE_RIGHT, HOST_KEY_EXTENDED | 0x4D},
    {SDL_SCANCODE_END, HOST_KEY_EXTENDED | 0x4F},
    {SDL_SCANCODE_DOWN, HOST_KEY_EXTENDED | 0x50},
    {SDL_SCANCODE_PAGEDOWN, HOST_KEY_EXTENDED | 0x51},
    {SDL_SCANCODE_INSERT, HOST_KEY_EXTENDED | 0x52},
    {SDL_SCANCODE_DELETE, HOST_KEY_EXTENDED | 0x53},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    {SDL_SCANCODE_KP_DIVIDE, HOST_KEY_EXTENDED | 0x35},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37},
    {SDL_SCANCODE_KP_MINUS, 0x4A},
    {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_ENTER, HOST_KEY_EXTENDED | 0x1C},
    {SDL_SCANCODE_KP_7, 0x47},
    {SDL_SCANCODE_KP_8, 0x48},
    {SDL_SCANCODE_KP_9, 0x49},
    {SDL_SCANCODE_KP_4, 0x4B},
    {SDL_SCANCODE_KP_5, 0x4C},
    {SDL_SCANCODE_KP_6, 0x4D},
    {SDL_SCANCODE_KP_1, 0x4F},
    {SDL_SCANCODE_KP_2, 0x50},
    {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52},
    {SDL_SCANCODE_KP_PERIOD, 0x53},
};

}  // namespace

// No row holds host code 0, so 0 can stand for a key that is not in the table.
int SdlHostKeyOf(int sdlScancode) {
  for (const KeyRow& k : Keys)
    if (k.sdl == sdlScancode) return k.key;
  return 0;
}

// The whole code must match, the extended flag included: 0x48 gives keypad 8, and
// HOST_KEY_EXTENDED | 0x48 gives the up arrow. The 0 for an unknown code equals
// SDL_SCANCODE_UNKNOWN.
int SdlScancodeOf(int key) {
  for (const KeyRow& k : Keys)
    if (k.key == key) return k.sdl;
  return 0;
}

// SDL's key array changes as SDL handles events, and nothing here pumps them, so the answer is as
// fresh as the last pump.
bool HostKeyHeld(int key) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  int scancode = SdlScancodeOf(key), count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  // The order matters: a code without an SDL key is refused first, then the index is held below
  // the array's length, and only then is the array read.
  return scancode != 0 && scancode < count && state[scancode] != 0;
}

// This reads the lock's state, not whether the Num Lock key is down.
bool HostNumLockOn() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && (SDL_GetModState() & KMOD_NUM) != 0; }

// Buttons are numbered as SDL does: 1 left, 2 middle, 3 right. SDL_BUTTON shifts 1 by button - 1,
// so button 3 tests mask 4, and the range check keeps 0 or a negative number out of the shift.
bool HostButtonHeld(int button) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || button < 1 || button > 3) return false;
  return (SDL_GetMouseState(NULL, NULL) & SDL_BUTTON(button)) != 0;
}
