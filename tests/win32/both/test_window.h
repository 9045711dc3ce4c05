// A window for the layer's tests whose procedure records every message it gets.
#pragma once

#include <vector>

#include "platform.h"

struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

extern std::vector<Received> TestWindowMessages;

// Registers the class with the given style (each test's platform starts without it), starts
// a new record of messages and creates a hidden 1024 by 768 popup window.
HWND MakeTestWindow(UINT classStyle = CS_DBLCLKS);

// Takes every waiting message with PeekMessageA, translating and dispatching it; returns
// the messages taken, in order.
std::vector<MSG> TakeAllMessages();
