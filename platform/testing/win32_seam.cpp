#include "testing/win32_seam.h"

#include <algorithm>

#include "host/host_events.h"
#include "host/host_testing.h"
#include "win32/clock_source.h"
#include "win32/key_codes.h"
#include "win32/key_state_source.h"
#include "win32/peek_watch.h"
#include "win32/window_table.h"

void TestSetClock(DWORD now, DWORD stepPerRead) { TheClockSource = ClockSource{true, now, stepPerRead}; }
void TestAdvanceClock(DWORD milliseconds) { TheClockSource.now += milliseconds; }
void TestUseRealClock() { TheClockSource = ClockSource{false, 0, 0}; }

void TestRecordMessageBoxes() {
  TheMessageBoxLog.boxes.clear();
  TheMessageBoxLog.recording = true;
}
const std::vector<MessageBoxRecord>& TestMessageBoxes() { return TheMessageBoxLog.boxes; }

void TestSetKeyHeld(int virtualKey, bool held) {
  if (virtualKey >= 0 && virtualKey < 256) TheKeyStateSource.forced[virtualKey] = held ? KEY_HELD : KEY_RELEASED;
}

void TestUseRealKeys() {
  for (unsigned char& k : TheKeyStateSource.forced) k = KEY_REAL;
}

void TestRecordKeyQueries() { TheKeyStateSource.recording = true; }
const std::vector<int>& TestKeyQueries() { return TheKeyStateSource.asked; }

int TestKeyQueryCount(int virtualKey) {
  const std::vector<int>& asked = TheKeyStateSource.asked;
  return (int)std::count(asked.begin(), asked.end(), virtualKey);
}

namespace {
int LastX = 0, LastY = 0;  // where the injected mouse is
}

void TestInjectKey(HWND window, int virtualKey, bool down, bool repeat, bool alt) {
  HostInjectKey(HostWindowOfHandle(window), HostKeyOfVirtualKey(virtualKey), down, repeat, alt);
}

void TestInjectText(HWND window, const char* utf8) { HostInjectText(HostWindowOfHandle(window), utf8); }

void TestInjectMouseMove(HWND window, int x, int y) {
  LastX = x;
  LastY = y;
  HostInjectMouseMove(HostWindowOfHandle(window), x, y);
}

void TestInjectButton(HWND window, int button, bool down, int clicks) {
  HostInjectButton(HostWindowOfHandle(window), button == VK_RBUTTON ? HOST_BUTTON_RIGHT : HOST_BUTTON_LEFT, down, clicks,
                   LastX, LastY);
}

void TestInjectMinimise(HWND window) { HostInjectWindowChange(HostWindowOfHandle(window), HOST_CHANGE_MINIMISE); }
void TestInjectRestore(HWND window) { HostInjectWindowChange(HostWindowOfHandle(window), HOST_CHANGE_RESTORE); }
void TestInjectClose(HWND window) { HostInjectWindowChange(HostWindowOfHandle(window), HOST_CHANGE_CLOSE); }
void TestInjectQuit() { HostInjectQuit(); }

void TestOnPeekMessage(void (*callback)(int peekNumber)) { ThePeekWatch.callback = callback; }
