/*
 * Lets a test replace the clock, the key states and the message boxes, through one shared record.
 * The Seam functions are hooks that consult this record; the Test functions fill it and read its
 * logs. Input goes to the host as injected events, aimed at the window behind a handle or at the
 * message box noted at its latest turn.
 */
#include "testing/win32_seam.h"

#include <algorithm>

#include "host/host_events.h"
#include "host/host_testing.h"
#include "seam_points.h"
#include "testing/seam_reset.h"
#include "win32/host_translation.h"

namespace {

enum ForcedKeyState : unsigned char { KEY_REAL = 0, KEY_RELEASED, KEY_HELD };

struct Win32Seam {
  // The clocks: once set, both read `now`, advanced by stepPerRead after every read.
  bool clockSet = false;
  DWORD now = 0;
  DWORD stepPerRead = 0;
  std::vector<DWORD> sleeps;  // since the clock was set
  unsigned char forced[256] = {};  // a ForcedKeyState for each virtual key
  bool recordingKeys = false;
  std::vector<int> asked;
  bool recordingBoxes = false;
  std::vector<MessageBoxRecord> boxes;
  void (*peekCallback)(int peekNumber) = NULL;
  int peeks = 0;
  int mouseX = 0, mouseY = 0;  // where the injected mouse is
  bool idleWaitSet = false;
  DWORD idleWait = 0;
  void (*boxTurn)(int turn) = NULL;
  unsigned box = 0;  // the host window of the message box shown now
};
Win32Seam Win32;

// The host key a test's key press stands for: the lowest code of that virtual key (the left
// one of Shift, Ctrl and Alt), or 0. Test presses have NumLock on, so the keypad's keys are its
// digits and the arrows are the arrow keys.
int HostKeyOfVirtualKey(int virtualKey) {
  for (int key = 1; key < 2 * HOST_KEY_EXTENDED; key++)
    if (VirtualKeyOfHostKey(key, true) == virtualKey) return key;
  return 0;
}

}  // namespace

bool SeamClock(uint32_t* now) {
  if (!Win32.clockSet) return false;
  // A NULL pointer only asks whether the clock is set and does not step it.
  if (now == NULL) return true;
  *now = Win32.now;
  // The value handed out is the one before the step: after TestSetClock(1000, 5) three reads give
  // 1000, 1005 and 1010.
  Win32.now += Win32.stepPerRead;
  return true;
}

bool SeamSleep(uint32_t milliseconds) {
  if (!Win32.clockSet) return false;
  // No real time passes: with the clock at 1000, a sleep of 20 puts it at 1020 and logs 20.
  Win32.now += milliseconds;
  Win32.sleeps.push_back(milliseconds);
  return true;
}

int SeamKeyState(int virtualKey) {
  if (Win32.recordingKeys) Win32.asked.push_back(virtualKey);
  // Numbers outside 0 to 255 have no entry and count as real, though they are logged. The result
  // is -1 for no override, 0 for released and 1 for held.
  unsigned char forced = virtualKey >= 0 && virtualKey < 256 ? Win32.forced[virtualKey] : (unsigned char)KEY_REAL;
  return forced == KEY_REAL ? -1 : forced == KEY_HELD ? 1 : 0;
}

bool SeamMessageBox(const void* owner, const char* text, const char* caption, unsigned type, bool ownerVisible) {
  if (!Win32.recordingBoxes) return false;
  Win32.boxes.push_back(MessageBoxRecord{(HWND)owner, text, caption, type, ownerVisible});
  return true;
}

// The flag is kept apart from the value so that a test can set a wait of 0.
uint32_t SeamIdleWaitBound(uint32_t bound) { return Win32.idleWaitSet ? Win32.idleWait : bound; }

void SeamPeekBegins() {
  // Counted before the callback, so the first peek is number 1. Peeks without a callback count
  // too, so one set late starts at a higher number.
  Win32.peeks++;
  if (Win32.peekCallback) Win32.peekCallback(Win32.peeks);
}

void SeamMessageBoxTurn(unsigned hostWindow, int turn) {
  // Noted before the callback runs, so the callback can read pixels of the box now shown and
  // inject keys or clicks into it.
  Win32.box = hostWindow;
  if (Win32.boxTurn) Win32.boxTurn(turn);
}

// Replaces the whole record, so callbacks, logs, forced keys and the noted message box go
// together.
void ResetWin32Seam() { Win32 = Win32Seam(); }

void TestSetClock(DWORD now, DWORD stepPerRead) {
  Win32.clockSet = true;
  Win32.sleeps.clear();
  Win32.now = now;
  Win32.stepPerRead = stepPerRead;
}
void TestAdvanceClock(DWORD milliseconds) { Win32.now += milliseconds; }
// The sleeps logged so far stay readable; the next TestSetClock clears them.
void TestUseRealClock() { Win32.clockSet = false; }
const std::vector<DWORD>& TestSleeps() { return Win32.sleeps; }

void TestRecordMessageBoxes() {
  Win32.boxes.clear();
  Win32.recordingBoxes = true;
}
const std::vector<MessageBoxRecord>& TestMessageBoxes() { return Win32.boxes; }

void TestSetKeyHeld(int virtualKey, bool held) {
  // A false held forces the key up; only TestUseRealKeys or a full reset gives it back to the real
  // keyboard.
  if (virtualKey >= 0 && virtualKey < 256) Win32.forced[virtualKey] = held ? KEY_HELD : KEY_RELEASED;
}

void TestUseRealKeys() {
  for (unsigned char& k : Win32.forced) k = KEY_REAL;
}

// Unlike the message box log, this one is not cleared when recording is asked for again.
void TestRecordKeyQueries() { Win32.recordingKeys = true; }
const std::vector<int>& TestKeyQueries() { return Win32.asked; }

int TestKeyQueryCount(int virtualKey) { return (int)std::count(Win32.asked.begin(), Win32.asked.end(), virtualKey); }

void TestInjectKey(HWND window, int virtualKey, bool down, bool repeat, bool alt) {
  HostInjectKey(HostWindowOfHandle(window), HostKeyOfVirtualKey(virtualKey), down, repeat, alt, true);
}

void TestInjectHostKeyWith(HWND window, int hostKey, bool down, int modifiers) {
  HostInjectKeyWith(HostWindowOfHandle(window), hostKey, down, modifiers);
}

// Takes a host code because HostKeyOfVirtualKey assumes NumLock on, and so cannot find a keypad
// key by its meaning with NumLock off.
void TestInjectKeypadKey(HWND window, int hostKey, bool down, bool numLock) {
  HostInjectKey(HostWindowOfHandle(window), hostKey, down, false, false, numLock);
}

std::string TestHostWindowTitle(HWND window) { return HostWindowTitle(HostWindowOfHandle(window)); }

void TestInjectText(HWND window, const char* utf8) { HostInjectText(HostWindowOfHandle(window), utf8); }

void TestInjectMouseMove(HWND window, int x, int y) {
  // Remembered for TestInjectButton, which takes no position; before a first move it clicks at 0,
  // 0.
  Win32.mouseX = x;
  Win32.mouseY = y;
  HostInjectMouseMove(HostWindowOfHandle(window), x, y);
}

void TestInjectButton(HWND window, int button, bool down, int clicks) {
  HostInjectButton(HostWindowOfHandle(window), button == VK_RBUTTON ? HOST_BUTTON_RIGHT : HOST_BUTTON_LEFT, down, clicks,
                   Win32.mouseX, Win32.mouseY);
}

void TestInjectMinimise(HWND window) { HostInjectWindowChange(HostWindowOfHandle(window), HOST_CHANGE_MINIMISE); }
void TestInjectRestore(HWND window) { HostInjectWindowChange(HostWindowOfHandle(window), HOST_CHANGE_RESTORE); }
void TestInjectClose(HWND window) { HostInjectWindowChange(HostWindowOfHandle(window), HOST_CHANGE_CLOSE); }
void TestInjectDestroy(HWND window) { HostInjectWindowChange(HostWindowOfHandle(window), HOST_CHANGE_DESTROY); }
void TestInjectQuit() { HostInjectQuit(); }

void TestOnPeekMessage(void (*callback)(int peekNumber)) { Win32.peekCallback = callback; }

void TestSetIdleWait(DWORD milliseconds) {
  Win32.idleWaitSet = true;
  Win32.idleWait = milliseconds;
}

void TestOnMessageBoxTurn(void (*callback)(int turn)) { Win32.boxTurn = callback; }

bool TestMessageBoxPixel(int x, int y, BYTE* red, BYTE* green, BYTE* blue) {
  return HostReadWindowPixel(Win32.box, x, y, red, green, blue);
}

bool TestMessageBoxSize(int* width, int* height) { return HostWindowPixelsSize(Win32.box, width, height); }

void TestInjectMessageBoxKey(int virtualKey) {
  HostInjectKey(Win32.box, HostKeyOfVirtualKey(virtualKey), true, false, false, true);
}

void TestInjectMessageBoxKeyRelease(int virtualKey) {
  HostInjectKey(Win32.box, HostKeyOfVirtualKey(virtualKey), false, false, false, true);
}

void TestInjectMessageBoxClick(int x, int y) {
  // Both halves of the click go to the given point and leave the position kept for
  // TestInjectButton as it was.
  HostInjectButton(Win32.box, HOST_BUTTON_LEFT, true, 1, x, y);
  HostInjectButton(Win32.box, HOST_BUTTON_LEFT, false, 1, x, y);
}

void TestInjectMessageBoxClose() { HostInjectWindowChange(Win32.box, HOST_CHANGE_CLOSE); }
