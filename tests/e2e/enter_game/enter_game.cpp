// A game that ends as soon as it reads Enter held: for the test that Alt+Enter's Enter never
// reaches the game as a key state.
#include "app/app.h"
#include "video/video.h"

void InitGame() {}

void GameFrame() {
  if (GetAsyncKeyState(VK_RETURN) & 0x8000) QuitRequest = 1;
  FillRectangle(0, 0, ScreenWidth, ScreenHeight, MakeColor(0, 60, 0));
  WaitFrame(10);
  PresentFrame();
}
