// The message box: cp1251 text shown as UTF-8 in a modal box, or written to standard error
// where no box can be shown.
#include <stdio.h>

#include "host/host_message_box.h"
#include "seam_points.h"
#include "win32/host_translation.h"
#include "win32/no_throw.h"
#include "win32/service_parts.h"
#include "win32/window.h"

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  LONG failure;
  if (SeamCallFails("MessageBoxA", &failure)) return 0;
  if (text == NULL) text = "";
  if (caption == NULL) caption = "";
  if (SeamMessageBox(owner, text, caption, type, IsWindowVisible(owner) != 0)) return IDOK;
  return NoThrow(0, [&] {
    std::string utf8Text = Cp1251ToUtf8(text);
    std::string utf8Caption = Cp1251ToUtf8(caption);
    if (!HostShowMessageBox(HostWindowOfHandle(owner), utf8Text.c_str(), utf8Caption.c_str()))
      fprintf(stderr, "%s: %s\n", utf8Caption.c_str(), utf8Text.c_str());
    return IDOK;
  });
}
