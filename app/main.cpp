// The program's entry: hands over to WinMain as the platform's loader would, and stops the
// platform layer when it returns.
#include "app/app.h"
#include "platform_stop.h"

int main() {
  char commandLine[] = "";
  int result = WinMain((HINSTANCE)GetModuleHandleA(NULL), NULL, commandLine, SW_SHOWNORMAL);
  PlatformStop();
  return result;
}
