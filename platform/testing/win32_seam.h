// Test seam for the window-and-system services.
#pragma once

#include <string>
#include <vector>

#include "platform.h"

// A message box as the seam recorded it instead of showing it.
struct MessageBoxRecord {
  HWND owner;
  std::string text;     // as given, cp1251
  std::string caption;  // as given, cp1251
  UINT type;
  bool ownerVisible;  // the owner window was shown when the box came up
};

// The clocks: once set, both read this time, advanced by stepPerRead after every read.
void TestSetClock(DWORD now, DWORD stepPerRead = 0);
void TestAdvanceClock(DWORD milliseconds);
void TestUseRealClock();
// While a test sets the time, Sleep moves it on instead of sleeping; the sleeps asked for since
// the clock was set, in order.
const std::vector<DWORD>& TestSleeps();

// Message boxes are recorded instead of shown from the first call on; each call starts a
// new record.
void TestRecordMessageBoxes();
const std::vector<MessageBoxRecord>& TestMessageBoxes();

// The title the host shows for the window, UTF-8; "" for no window.
std::string TestHostWindowTitle(HWND window);

// Key states: GetAsyncKeyState reports the key held or released whatever the host says, until
// TestUseRealKeys. Key queries can be logged (the virtual keys asked for, in order).
void TestSetKeyHeld(int virtualKey, bool held);
void TestUseRealKeys();
void TestRecordKeyQueries();
const std::vector<int>& TestKeyQueries();
int TestKeyQueryCount(int virtualKey);

// Events put into the host's queue as the user would make them; the next PeekMessageA turns
// them into messages for the window. Mouse positions are in window coordinates.
void TestInjectKey(HWND window, int virtualKey, bool down, bool repeat = false, bool alt = false);
// A key by its host code (HOST_KEY_*: the scan code) with HostTestModifier flags held.
void TestInjectHostKeyWith(HWND window, int hostKey, bool down, int modifiers);
// A keypad key by its scan code (0x47 to 0x53), with NumLock on or off.
void TestInjectKeypadKey(HWND window, int scanCode, bool down, bool numLock);
void TestInjectText(HWND window, const char* utf8);  // typed characters, as the host reports them
void TestInjectMouseMove(HWND window, int x, int y);
// button: VK_LBUTTON or VK_RBUTTON; clicks: 1 a press, 2 the second press of a double-click.
void TestInjectButton(HWND window, int button, bool down, int clicks = 1);
void TestInjectMinimise(HWND window);
void TestInjectRestore(HWND window);
void TestInjectClose(HWND window);  // the window manager's close
void TestInjectDestroy(HWND window);  // destroyed by another program
void TestInjectQuit();              // the program asked to end from outside (a signal)

// A message box shown in its window (no box is recorded): the callback runs on each of the box's
// turns, once it is drawn and before it takes the host's events; the box's pixels can be read
// and input made for it there. Positions are in the box's pixels.
void TestOnMessageBoxTurn(void (*callback)(int turn));
bool TestMessageBoxPixel(int x, int y, BYTE* red, BYTE* green, BYTE* blue);
bool TestMessageBoxSize(int* width, int* height);
void TestInjectMessageBoxKey(int virtualKey);
// A key's release alone, as the box hears a key pressed before it had the keyboard focus.
void TestInjectMessageBoxKeyRelease(int virtualKey);
void TestInjectMessageBoxClick(int x, int y);
void TestInjectMessageBoxClose();

// Called with the call's number (from 1) as each PeekMessageA begins, before it takes
// the host's events: a test can act between the turns of a message loop. NULL stops it.
void TestOnPeekMessage(void (*callback)(int peekNumber));

// While no window is active, an empty PeekMessageA on the real clock waits for the next event
// or timer, at most this long (the layer's own 5 ms until a test sets it).
void TestSetIdleWait(DWORD milliseconds);
