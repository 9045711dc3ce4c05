// Shows an 8-, a 16- and a 32-bit screen in turn, for the browser test of the conversion to
// the canvas's pixels: colour bars, a gradient and a line of text on each, the screen also
// written to "depthN.bmp". Space moves on to the next depth; after the last the program ends.
#include <stdio.h>

#include <initializer_list>

#include "app/app.h"
#include "tests/web/programs/program_window.h"
#include "video/video.h"

namespace {

void Draw() {
  static const int Bars[][3] = {{0, 0, 0},     {255, 255, 255}, {255, 0, 0},   {0, 255, 0},    {0, 0, 255},
                                {255, 255, 40}, {251, 103, 4},   {180, 0, 180}, {120, 120, 120}, {7, 3, 7}};
  const int count = sizeof Bars / sizeof Bars[0];
  for (int i = 0; i < count; i++)
    FillRectangle(i * ScreenWidth / count, 0, ScreenWidth / count, 300, MakeColor(Bars[i][0], Bars[i][1], Bars[i][2]));
  for (int x = 0; x < 256; x++) {
    FillRectangle(x * 3, 300, 3, 100, MakeColor(x, 255 - x, x / 2));
    FillRectangle(x * 3, 400, 3, 100, MakeColor(x, x, x));
  }
  FillRectangle(0, 500, ScreenWidth, 100, MakeColor(15, 15, 15));
  PrintText(20, 540, 16, RGB(255, 255, 40), "Screen depths");
}

bool Released(int virtualKey) { return (GetAsyncKeyState(virtualKey) & 0x8000) == 0; }

}  // namespace

int main() {
  ScreenWidth = 800;
  ScreenHeight = 600;
  if (!OpenProgramWindow("depths", WindowProc, 0)) return 1;
  for (int depth : {8, 16, 32}) {
    if (!InitDirectDraw(MainWindow, depth)) return 2;
    Draw();
    PresentFrame();
    char name[32];
    snprintf(name, sizeof name, "depth%d.bmp", depth);
    if (!SaveScreenBitmap(0, 0, ScreenWidth, ScreenHeight, pScreen, name)) return 3;
    printf("depths: shown %d\n", depth);
    fflush(stdout);
    // Until Space has gone down and up again.
    bool pressed = false;
    for (;;) {
      if (PeekOneMessage()) return 4;
      PresentFrame();
      if (!Released(VK_SPACE)) pressed = true;
      else if (pressed) break;
    }
    ReleaseDirectDraw();
  }
  DestroyWindow(MainWindow);
  while (!PeekOneMessage()) {
  }
  return 0;
}
