// The main window's title, set by the game.
#include "app/app.h"

void SetGameTitle(const char* title) {
  if (MainWindow == NULL || title == NULL) return;
  SetWindowTextA(MainWindow, title);
}
