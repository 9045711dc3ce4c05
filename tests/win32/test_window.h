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

// Registers the class of the style (once per process, "test" for the default style) and
// creates a hidden 1024 by 768 popup window; it is destroyed when the test ends.
HWND MakeTestWindow(UINT classStyle = CS_DBLCLKS);

// Takes every waiting message with PeekMessageA, translating and dispatching it; returns
// the messages taken, in order.
std::vector<MSG> TakeAllMessages();
