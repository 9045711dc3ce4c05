// The program's entry: hands over to WinMain as the platform's loader would.
#include "app/app.h"

int main() {
  char commandLine[] = "";
  return WinMain((HINSTANCE)GetModuleHandleA(NULL), NULL, commandLine, SW_SHOWNORMAL);
}
