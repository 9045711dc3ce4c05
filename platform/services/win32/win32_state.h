// The window-and-system service's state in one place: window classes and windows, the
// message queue, timers, the open files and mapped views, the cursor's display counter.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "shared/handle_table.h"
#include "win32/messages.h"
#include "win32/win32_objects.h"

struct QueuedMessage {
  MSG msg;
  char typed[8];  // for a key press: the characters it typed, cp1251
  int typedCount;
};

struct MessageQueue {
  std::list<QueuedMessage> posted;
  std::list<QueuedMessage> input;
  bool quitPosted = false;
  int quitCode = 0;
  bool endAsked = false;  // a signal asked the program to end: no message box shows after it
  QueuedMessage lastTaken = {};  // the key message last taken, for TranslateMessage
  WPARAM buttonsHeld = 0;        // MK_LBUTTON | MK_RBUTTON, as the mouse messages report them
  POINT cursor = {0, 0};
  // Enter keys (host codes) held since they switched the screen with Alt: unseen by the program,
  // as messages and as key states, until released.
  std::vector<int> switchKeys;
};

struct WindowTimers {
  std::vector<WindowTimer> list;
  UINT_PTR nextThreadTimerId = 0x7FF0;
};

struct KernelObjects {
  HandleTable<KernelObject, HANDLE> handles{0x00D00010, 4};
  std::vector<MappedView> views;  // unmapped when the service stops
};

struct Win32State {
  // Declared so that windows go before the classes they name.
  WindowClass classes[8];
  int classCount = 0;
  HandleTable<WindowRecord, HWND> windows{0x00010010, 4};  // the program has one; a few keep tests honest
  MessageQueue queue;
  WindowTimers timers;
  KernelObjects kernel;
  // Per virtual key: went down (not a repeat) since GetAsyncKeyState last asked for it.
  bool pressedSinceAsked[256] = {};
  int cursorCount = 0;  // the cursor shows while the count is 0 or more
  std::string displayFailure;  // why the last window could not be made, one line; "" once one was
};

// The state, started at the first call that needs it.
Win32State& Win32();
// Destroys every window (no messages are sent: the program is ending), closes every file and
// unmaps every view.
void Win32Stop();

// The file services' own start of the process, before anything else of it runs: descriptors
// 0, 1 and 2 are opened on /dev/null where they are closed. Tests call it themselves.
void OpenStandardDescriptors();
