// The program's entry: hands over to WinMain as the platform's loader would. WinMain returns 0
// however it ends; a run that could not open a display showed nothing, so for whoever started
// the program it ends with status 1 and a line that says why.
#include <stdio.h>

#include "app/app.h"
#include "win32/entry.h"

int main() {
  char commandLine[] = "";
  int status = WinMain((HINSTANCE)GetModuleHandleA(NULL), NULL, commandLine, SW_SHOWNORMAL);
  const char* failure = DisplayFailure();
  if (status == 0 && failure[0] != '\0') {
    fprintf(stderr, "cannot open a display: %s\n", failure);
    return 1;
  }
  return status;
}
