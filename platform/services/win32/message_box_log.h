// What the test seam sees of message boxes: when recording, boxes are logged instead of shown.
#pragma once

#include <string>
#include <vector>

#include "win32/types.h"

struct MessageBoxRecord {
  HWND owner;
  std::string text;     // as given, cp1251
  std::string caption;  // as given, cp1251
  UINT type;
  bool ownerVisible;  // the owner window was shown when the box came up
};

struct MessageBoxLog {
  bool recording = false;
  std::vector<MessageBoxRecord> boxes;
};

extern MessageBoxLog TheMessageBoxLog;
