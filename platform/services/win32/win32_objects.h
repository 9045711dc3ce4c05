// What stands behind the window-and-system service's handles: window classes and windows,
// timers, and the files and mappings behind kernel handles with the views mapped from them.
// Windows and kernel objects are numbered handles in the service's tables; a handle that names
// no live object finds nothing.
#pragma once

#include <stddef.h>

#include <string>

#include "host/host_window.h"
#include "win32/messages.h"
#include "win32/window.h"

struct WindowClass {
  std::string name;
  WNDCLASSA info;
};

struct WindowRecord {
  HWND handle;
  const WindowClass* windowClass;
  HINSTANCE instance;
  HostWindow host;  // destroyed with the record
  std::string title;  // cp1251, as given
  DWORD style;
  RECT rect;
  bool visible;
  bool active;
  bool destroying;
  ~WindowRecord();
};

// A timer is named by its window and its id (a thread timer by the id SetTimer gave).
struct WindowTimer {
  HWND window;
  UINT_PTR id;
  UINT elapse;
  DWORD last;  // when it last fired, or was set
  TIMERPROC function;
};

// A file or a mapping behind a kernel handle; its descriptor is closed with it.
struct KernelObject {
  int kind;
  int fd;
  DWORD size;  // mappings: the bytes the view covers
  ~KernelObject();
};

struct MappedView {
  void* address;
  size_t length;
};
