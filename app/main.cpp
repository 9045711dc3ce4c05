// The program's entry: hands over to WinMain as the platform's loader would, and stops the
// platform layer when it returns. WinMain returns 0 however it ends; a run that could not open
// a display showed nothing, so for whoever started the program it ends with status 1 and a
// line that says why.
#include <stdio.h>

#include <string>

#include "app/app.h"
#include "framework_entry.h"
#include "platform_entry.h"

int main() {
  PlatformStart();
  char commandLine[] = "";
  int result = WinMain((HINSTANCE)GetModuleHandleA(NULL), NULL, commandLine, SW_SHOWNORMAL);
  std::string failure = DisplayFailure();
  StopFramework();
  PlatformStop();
  if (result == 0 && !failure.empty()) {
    fprintf(stderr, "cannot open a display: %s\n", failure.c_str());
    return 1;
  }
  return result;
}
