// Window classes and windows. A window is a record here and a host window behind it; the
// messages that the platform sends (not posts) to a window go straight to its procedure.
// Also the program's instance and the mouse cursor's display counter.
#include <string.h>

#include <memory>
#include <string>

#include "host/host_window.h"
#include "seam_points.h"
#include "win32/host_translation.h"
#include "win32/kernel.h"
#include "win32/layer_clock.h"
#include "win32/messages.h"
#include "shared/no_throw.h"
#include "win32/service_parts.h"
#include "win32/win32_state.h"
#include "platform_entry.h"

#define ERROR_INVALID_WINDOW_HANDLE 1400
#define ERROR_CLASS_ALREADY_EXISTS 1410
#define ERROR_CANNOT_FIND_WND_CLASS 1407

// The platform's usual load address: non-zero and small enough for a 32-bit LONG.
#define PROGRAM_INSTANCE 0x00400000

namespace {

WindowRecord* FindWindowRecord(HWND window) { return Win32().windows.Find(window); }

// The name must not be NULL, which a std::string cannot be compared with, so both callers test for
// it first. The pointer outlives later registrations, because the classes sit in a fixed array.
const WindowClass* FindClass(LPCSTR name) {
  Win32State& win32 = Win32();
  for (int i = 0; i < win32.classCount; i++)
    if (win32.classes[i].name == name) return &win32.classes[i];
  return NULL;
}

// The flag changes before the message goes out, so a procedure that asks NoWindowActive sees the
// new state. wParam has the state in its low word and the minimised flag in its high word:
// WA_INACTIVE (0) with minimised gives 0x00010000. The record is not touched after the send,
// because the procedure may have destroyed the window.
void SendActivate(WindowRecord* w, WORD state, bool minimised) {
  w->active = state != WA_INACTIVE;
  SendMessageA(w->handle, WM_ACTIVATE, MAKELONG(state, minimised ? 1 : 0), 0);
}

const size_t MaxWindows = 8;

}  // namespace

WNDPROC WindowProcedureOf(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  return w ? w->windowClass->info.lpfnWndProc : NULL;
}

UINT WindowClassStyleOf(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  return w ? w->windowClass->info.style : 0;
}

HostWindow HostWindowOfHandle(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  return w ? w->host : 0;
}

HWND HandleOfHostWindow(HostWindow host) {
  HWND found = NULL;
  if (host != 0)
    Win32().windows.ForEach([host, &found](const WindowRecord* w) {
      if (w->host == host) found = w->handle;
    });
  return found;
}

void NoteWindowActivation(HWND window, bool active) {
  if (WindowRecord* w = FindWindowRecord(window)) w->active = active;
}

// False when there are no windows at all: true means that windows exist and none of them is
// active.
bool NoWindowActive() {
  Win32State& win32 = Win32();
  bool active = false;
  win32.windows.ForEach([&active](const WindowRecord* w) { active = active || w->active; });
  return !win32.windows.Empty() && !active;
}

int LiveWindows(HWND* windows, int max) {
  int n = 0;
  Win32().windows.ForEach([&](const WindowRecord* w) {
    if (n < max) windows[n++] = w->handle;
  });
  return n;
}

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
  LONG failure;
  if (SeamCallFails("RegisterClassA", &failure)) return 0;
  if (windowClass == NULL || windowClass->lpfnWndProc == NULL || windowClass->lpszClassName == NULL) return 0;
  if (FindClass(windowClass->lpszClassName) != NULL) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  Win32State& win32 = Win32();
  if (win32.classCount == (int)(sizeof win32.classes / sizeof win32.classes[0])) return 0;
  WindowClass& c = win32.classes[win32.classCount];
  // The name is copied before the count goes up. If the copy fails for lack of memory, the slot
  // stays outside the searched range and the next registration uses it again.
  if (!NoThrow(false, [&] {
        c.name = windowClass->lpszClassName;
        return true;
      }))
    return 0;
  win32.classCount++;
  c.info = *windowClass;
  // Points at the record's own copy, so the caller may free its string after the call.
  c.info.lpszClassName = c.name.c_str();
  c.info.lpszMenuName = NULL;  // the class's menu name points to no menu resource
  // The count is already raised, so the first class gets 0xC000 and the second 0xC001; 0 stays
  // free to mean failure.
  return (ATOM)(0xC000 + win32.classCount - 1);
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  LONG failure;
  if (SeamCallFails("CreateWindowExA", &failure)) return NULL;
  const WindowClass* c = className ? FindClass(className) : NULL;
  if (c == NULL) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return NULL;
  }
  Win32State& win32 = Win32();
  if (win32.windows.Size() == MaxWindows) return NULL;
  // The unique_ptr owns the record until the table takes it, so an early return or an exception
  // also destroys the host window, through the record's destructor.
  HWND handle = NoThrow<HWND>(NULL, [&]() -> HWND {
    auto made = std::make_unique<WindowRecord>();
    made->title = windowName ? windowName : "";
    made->host = HostCreateWindow(windowName ? windowName : "", x, y, width, height);
    if (made->host == 0) {
      // The fallback text keeps the reason from being empty, which would read as success; line
      // breaks then become spaces to keep it on one line.
      win32.displayFailure = HostVideoError()[0] != '\0' ? HostVideoError() : "no window could be made";
      for (char& ch : win32.displayFailure)
        if (ch == '\n' || ch == '\r') ch = ' ';
      return NULL;
    }
    win32.displayFailure.clear();
    // The host window is destroyed with the record from here on.
    made->windowClass = c;
    made->instance = instance;
    made->style = style;
    made->rect = RECT{x, y, x + width, y + height};
    WindowRecord* w = made.get();
    w->handle = win32.windows.Add(std::move(made));
    return w->handle;
  });
  if (handle == NULL) return NULL;
  int iconWidth, iconHeight;
  if (const DWORD* pixels = IconPixels(c->info.hIcon, &iconWidth, &iconHeight))
    HostSetWindowIcon(HostWindowOfHandle(handle), pixels, iconWidth, iconHeight);

  // Filled by position, so the order must follow the struct, which has height before width and y
  // before x.
  CREATESTRUCTA create = {param, instance, menu, parent, height, width, y, x, (LONG)style, windowName,
                          className, exStyle};
  // The record is already in the table, so the procedure can use the handle, but the window is not
  // shown yet. An answer of -1 refuses the window: DestroyWindow sends its own messages and the
  // caller gets NULL.
  if (SendMessageA(handle, WM_CREATE, 0, (LPARAM)&create) == -1) {
    DestroyWindow(handle);
    return NULL;
  }
  if (style & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
  return handle;
}

BOOL ShowWindow(HWND window, int showCommand) {
  LONG failure;
  if (SeamCallFails("ShowWindow", &failure)) return FALSE;
  WindowRecord* w = FindWindowRecord(window);
  if (w == NULL) return FALSE;
  // Read first, because the result is whether the window was visible before the call, not whether
  // the call worked.
  BOOL wasVisible = w->visible;
  if (showCommand == SW_HIDE) {
    if (w->visible) HostShowWindow(w->host, false);
    w->visible = false;
    // The hidden window loses the activation, as it does on the platform.
    if (w->active) SendActivate(w, WA_INACTIVE, false);
    return wasVisible;
  }
  if (!w->visible) HostShowWindow(w->host, true);
  w->visible = true;
  if (showCommand == SW_MINIMIZE) {
    SendActivate(w, WA_INACTIVE, true);
  } else if (!w->active) {
    SendActivate(w, WA_ACTIVE, false);
  }
  return wasVisible;
}

BOOL UpdateWindow(HWND window) {
  LONG failure;
  if (SeamCallFails("UpdateWindow", &failure)) return FALSE;
  // Nothing is painted through the window: the display shows the program's surfaces.
  return FindWindowRecord(window) != NULL;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
  LONG failure;
  if (SeamCallFails("SetWindowTextA", &failure)) return FALSE;
  WindowRecord* w = FindWindowRecord(window);
  if (w == NULL) return FALSE;
  return NoThrow<BOOL>(FALSE, [&] {
    // Everything that can run out of memory comes before the swap, which cannot throw, so a
    // failure leaves the recorded title as it was. The record keeps cp1251 for GetWindowTextA; the
    // host is given UTF-8.
    std::string title = text ? text : "";
    HostSetWindowTitle(w->host, Cp1251ToUtf8(title.c_str()).c_str());
    w->title.swap(title);
    return TRUE;
  });
}

int GetWindowTextA(HWND window, LPSTR text, int size) {
  CountLayerCall();
  WindowRecord* w = FindWindowRecord(window);
  if (text == NULL || size <= 0) return 0;
  text[0] = '\0';
  if (w == NULL) return 0;
  // One byte is kept for the zero: with size 5 the title "Settings" gives "Sett" and the result 4.
  // Size 0 was turned away above, so the subtraction cannot wrap.
  size_t n = w->title.size() < (size_t)size - 1 ? w->title.size() : (size_t)size - 1;
  memcpy(text, w->title.data(), n);
  text[n] = '\0';
  return (int)n;
}

BOOL DestroyWindow(HWND window) {
  LONG failure;
  if (SeamCallFails("DestroyWindow", &failure)) return FALSE;
  WindowRecord* w = FindWindowRecord(window);
  if (w == NULL || w->destroying) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // Set before any message: a procedure that calls DestroyWindow again from WM_DESTROY gets FALSE,
  // and the record is not removed under the outer call.
  w->destroying = true;
  if (w->visible) HostShowWindow(w->host, false);
  w->visible = false;
  SendMessageA(window, WM_DESTROY, 0, 0);
  SendMessageA(window, WM_NCDESTROY, 0, 0);  // the last message the window gets, as on the platform
  // As the platform does: the window's timers go and its queued messages are dropped.
  ForgetWindowMessages(window);
  Win32().windows.Remove(window);  // its host window goes with it
  return TRUE;
}

BOOL IsWindow(HWND window) { return FindWindowRecord(window) != NULL; }

// The pointer holds only until the next CreateWindowExA changes or clears the string.
const char* DisplayFailure() { return Win32().displayFailure.c_str(); }

BOOL IsWindowVisible(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  return w != NULL && w->visible;
}

BOOL GetWindowRect(HWND window, LPRECT rect) {
  WindowRecord* w = FindWindowRecord(window);
  if (w == NULL || rect == NULL) return FALSE;
  *rect = w->rect;
  return TRUE;
}

LONG_PTR GetWindowLongPtrA(HWND window, int index) {
  WindowRecord* w = FindWindowRecord(window);
  if (w == NULL) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // A shown popup reports 0x80000000 | 0x04000000 | 0x10000000 = 0x94000000. Indexes not listed
  // give 0 and leave the last error alone.
  switch (index) {
    case GWLP_HINSTANCE: return (LONG_PTR)w->instance;
    // As the platform reports it: a top-level window clips its siblings, and a shown one is
    // visible.
    case GWL_STYLE: return (LONG_PTR)(LONG)(w->style | WS_CLIPSIBLINGS | (w->visible ? WS_VISIBLE : 0));
    default: return 0;
  }
}

LONG GetWindowLongA(HWND window, int index) { return (LONG)GetWindowLongPtrA(window, index); }

HMODULE GetModuleHandleA(LPCSTR moduleName) {
  if (moduleName != NULL) return NULL;  // no other modules are loaded
  return (HMODULE)(ULONG_PTR)PROGRAM_INSTANCE;
}

// Calls nest: from 0, two hides give -2, and it takes two shows to get back to 0 and see the
// cursor again. A call failed by the seam returns the count unchanged.
int ShowCursor(BOOL show) {
  int& count = Win32().cursorCount;
  LONG failure;
  if (SeamCallFails("ShowCursor", &failure)) return count;
  count += show ? 1 : -1;
  HostShowCursor(count >= 0);
  return count;
}
