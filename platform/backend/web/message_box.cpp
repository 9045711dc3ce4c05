// The message box as a dialog in the page; the program waits until the user closes it.
#include "host/host_message_box.h"
#include "web/page_calls.h"

bool HostShowMessageBox(HostWindow owner, const char* text, const char* caption) {
  (void)owner;  // the page has one dialog place, over everything
  return web_message_box(text ? text : "", caption ? caption : "") != 0;
}
