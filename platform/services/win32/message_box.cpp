// The message box: the layer's own box window (message_box_window.cpp), or the text as UTF-8
// on standard error where no window can be made.
#include <stdio.h>

#include "seam_points.h"
#include "win32/code_page.h"
#include "win32/message_box.h"
#include "win32/message_box_window.h"
#include "win32/no_throw.h"
#include "win32/window.h"
#include "win32/window_table.h"

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  LONG failure;
  if (SeamCallFails("MessageBoxA", &failure)) return 0;
  if (text == NULL) text = "";
  if (caption == NULL) caption = "";
  if (SeamMessageBox(owner, text, caption, type, IsWindowVisible(owner) != 0)) return IDOK;
  return NoThrow(0, [&] {
    if (!ShowMessageBoxWindow(owner, text, caption))
      fprintf(stderr, "%s: %s\n", Cp1251ToUtf8(caption).c_str(), Cp1251ToUtf8(text).c_str());
    return IDOK;
  });
}
