// The message box: cp1251 text shown as UTF-8 in a modal box, or written to standard error
// where no box can be shown.
#include <stdio.h>

#include "hooks/hooks.h"
#include "host/host_message_box.h"
#include "win32/code_page.h"
#include "win32/message_box.h"
#include "win32/message_box_log.h"
#include "win32/window.h"
#include "win32/window_table.h"

MessageBoxLog TheMessageBoxLog;

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  LONG failure;
  if (CallFails("MessageBoxA", &failure)) return 0;
  std::string utf8Text = Cp1251ToUtf8(text ? text : "");
  std::string utf8Caption = Cp1251ToUtf8(caption ? caption : "");
  if (TheMessageBoxLog.recording) {
    TheMessageBoxLog.boxes.push_back(MessageBoxRecord{owner, text ? text : "", caption ? caption : "", type,
                                                       IsWindowVisible(owner) != 0});
    return IDOK;
  }
  if (!HostShowMessageBox(HostWindowOfHandle(owner), utf8Text.c_str(), utf8Caption.c_str()))
    fprintf(stderr, "%s: %s\n", utf8Caption.c_str(), utf8Text.c_str());
  return IDOK;
}
