// The held-now test of a key, and which host key is which virtual key.
#include <algorithm>
#include <vector>

#include "host/host_events.h"
#include "replay/replay.h"
#include "seam_points.h"
#include "win32/host_translation.h"
#include "win32/keys.h"
#include "win32/layer_clock.h"
#include "win32/service_parts.h"
#include "win32/win32_state.h"

namespace {

// A virtual key may stand in several rows (both Shifts, both Enters), but a host key stands in one
// row only, so a lookup by host key has one answer.
struct KeyRow {
  int hostKey;  // the key's position: its scan code, HOST_KEY_EXTENDED for the extended keypad
  int virtualKey;
};

const KeyRow Keys[] = {
    {0x01, VK_ESCAPE},
    {0x02, '1'},
    {0x03, '2'},
    {0x04, '3'},
    {0x05, '4'},
    {0x06, '5'},
    {0x07, '6'},
    {0x08, '7'},
    {0x09, '8'},
    {0x0A, '9'},
    {0x0B, '0'},
    {0x0E, VK_BACK},
    {0x0F, VK_TAB},
    {0x10, 'Q'},
    {0x11, 'W'},
    {0x12, 'E'},
    {0x13, 'R'},
    {0x14, 'T'},
    {0x15, 'Y'},
    {0x16, 'U'},
    {0x17, 'I'},
    {0x18, 'O'},
    {0x19, 'P'},
    {0x1C, VK_RETURN},
    {0x1D, VK_CONTROL},
    {0x1E, 'A'},
    {0x1F, 'S'},
    {0x20, 'D'},
    {0x21, 'F'},
    {0x22, 'G'},
    {0x23, 'H'},
    {0x24, 'J'},
    {0x25, 'K'},
    {0x26, 'L'},
    {0x2A, VK_SHIFT},
    {0x2C, 'Z'},
    {0x2D, 'X'},
    {0x2E, 'C'},
    {0x2F, 'V'},
    {0x30, 'B'},
    {0x31, 'N'},
    {0x32, 'M'},
    {0x36, VK_SHIFT},
    {0x38, VK_MENU},
    {0x39, VK_SPACE},
    {0x3B, VK_F1},
    {0x3C, VK_F2},
    {0x3D, VK_F3},
    {0x3E, VK_F4},
    {0x3F, VK_F5},
    {0x40, VK_F6},
    {0x41, VK_F7},
    {0x42, VK_F8},
    {0x43, VK_F9},
    {0x44, VK_F10},
    {0x57, VK_F11},
    {0x58, VK_F12},
    {HOST_KEY_EXTENDED | 0x1D, VK_CONTROL},
    {HOST_KEY_EXTENDED | 0x38, VK_MENU},
    {HOST_KEY_EXTENDED | 0x47, VK_HOME},
    {HOST_KEY_EXTENDED | 0x48, VK_UP},
    {HOST_KEY_EXTENDED | 0x49, VK_PRIOR},
    {HOST_KEY_EXTENDED | 0x4B, VK_LEFT},
    {HOST_KEY_EXTENDED | 0x4D, VK_RIGHT},
    {HOST_KEY_EXTENDED | 0x4F, VK_END},
    {HOST_KEY_EXTENDED | 0x50, VK_DOWN},
    {HOST_KEY_EXTENDED | 0x51, VK_NEXT},
    {HOST_KEY_EXTENDED | 0x52, VK_INSERT},
    {HOST_KEY_EXTENDED | 0x53, VK_DELETE},
    {0x45, VK_NUMLOCK},
    {HOST_KEY_EXTENDED | 0x35, VK_DIVIDE},
    {0x37, VK_MULTIPLY},
    {0x4A, VK_SUBTRACT},
    {0x4E, VK_ADD},
    {HOST_KEY_EXTENDED | 0x1C, VK_RETURN},
};

// These scan codes also occur in Keys with HOST_KEY_EXTENDED set: plain 0x48 is the keypad's 8,
// the extended one is the arrow.
struct KeypadRow {
  int hostKey;
  int numLockOn, numLockOff;
};

const KeypadRow Keypad[] = {
    {0x47, VK_NUMPAD7, VK_HOME},  {0x48, VK_NUMPAD8, VK_UP},    {0x49, VK_NUMPAD9, VK_PRIOR},
    {0x4B, VK_NUMPAD4, VK_LEFT},  {0x4C, VK_NUMPAD5, VK_CLEAR}, {0x4D, VK_NUMPAD6, VK_RIGHT},
    {0x4F, VK_NUMPAD1, VK_END},   {0x50, VK_NUMPAD2, VK_DOWN},  {0x51, VK_NUMPAD3, VK_NEXT},
    {0x52, VK_NUMPAD0, VK_INSERT}, {0x53, VK_DECIMAL, VK_DELETE},
};

}  // namespace

// No host key is in both tables, so the order of the two searches does not matter. Code 0x47 gives
// VK_NUMPAD7 with numLock true and VK_HOME with it false.
int VirtualKeyOfHostKey(int hostKey, bool numLock) {
  for (const KeyRow& k : Keys)
    if (k.hostKey == hostKey) return k.virtualKey;
  for (const KeypadRow& k : Keypad)
    if (k.hostKey == hostKey) return numLock ? k.numLockOn : k.numLockOff;
  return 0;
}

namespace {

// An Enter that switched the screen with Alt reads as released until it is (message_queue.cpp).
bool SwitchingKey(int hostKey) {
  // Host codes are kept here rather than virtual keys, so the main Enter can be masked while the
  // keypad's Enter still reads as held.
  const std::vector<int>& keys = Win32().queue.switchKeys;
  return std::find(keys.begin(), keys.end(), hostKey) != keys.end();
}

bool HeldOnHost(int virtualKey) {
  // The mouse buttons have no row in either table, so they are answered before the searches.
  if (virtualKey == VK_LBUTTON) return HostButtonHeld(HOST_BUTTON_LEFT);
  if (virtualKey == VK_RBUTTON) return HostButtonHeld(HOST_BUTTON_RIGHT);
  // A virtual key may stand for two keys (left and right Shift, Ctrl, Alt; an arrow and the
  // keypad's key for it while NumLock is off).
  for (const KeyRow& k : Keys)
    if (k.virtualKey == virtualKey && HostKeyHeld(k.hostKey) && !SwitchingKey(k.hostKey)) return true;
  bool numLock = HostNumLockOn();
  // SwitchingKey is not asked here: only keys that give VK_RETURN enter that list, and no keypad
  // row does.
  for (const KeypadRow& k : Keypad)
    if ((numLock ? k.numLockOn : k.numLockOff) == virtualKey && HostKeyHeld(k.hostKey)) return true;
  return false;
}

}  // namespace

// Remembers a press until GetAsyncKeyState next asks for that key, so a tap that begins and ends
// between two calls is still seen.
void NoteKeyPressed(int virtualKey) {
  if (virtualKey > 0 && virtualKey < 256) Win32().pressedSinceAsked[virtualKey] = true;
}

SHORT GetAsyncKeyState(int virtualKey) {
  CountLayerCall();
  // Leaves before a record is taken or written, so out-of-range keys take no place in the
  // recording in either mode.
  if (virtualKey < 0 || virtualKey > 255) return 0;
  if (Replaying()) {
    Record r = TakeRecord(RECORD_KEY_STATE);
    if (r.v[0] != virtualKey)
      ReplayMismatch("GetAsyncKeyState(" + std::to_string(virtualKey) + ")",
                     "GetAsyncKeyState(" + std::to_string(r.v[0]) + ")");
    return (SHORT)(uint16_t)r.v[1];
  }
  int forced = SeamKeyState(virtualKey);
  // A negative forced value leaves the answer to the host; otherwise 1 means held and other values
  // mean released.
  bool held = forced >= 0 ? forced == 1 : HeldOnHost(virtualKey);
  bool& pressed = Win32().pressedSinceAsked[virtualKey];
  // Bit 15 is the held state, bit 0 a press since the last call. A newly pressed key gives 0x8001,
  // then 0x8000 while it stays down, because the flag is cleared below.
  SHORT result = (SHORT)((held ? 0x8000 : 0) | (pressed ? 1 : 0));
  pressed = false;
  if (Recording()) {
    Record r;
    r.kind = RECORD_KEY_STATE;
    r.v[0] = virtualKey;
    // The unsigned cast stops sign extension: 0x8000 is stored as 32768, not -32768, and the
    // replay branch casts it back.
    r.v[1] = (uint16_t)result;
    RecordValue(r);
  }
  return result;
}
