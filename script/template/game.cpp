// A game on the framework. WinMain sets up the window, sound, joystick and an 800 by 600
// 16-bit display, calls InitGame once and then GameFrame on every turn of its main loop.
// Esc ends the program; F12 held writes the screen to screen.bmp. Pictures and sounds are
// read from data\ below the working directory, e.g. LoadBitmapSurface("data\\sheet.bmp")
// (magenta is transparent) and LoadSound("data\\click.wav").
#include "app/app.h"
#include "input/joystick.h"
#include "sound/sound.h"
#include "video/video.h"

namespace {

PixelColor Background, BoxColour, Highlight;
float BoxX = 380, BoxY = 280;  // moved by the time that passed, drawn at whole pixels
const int BoxSize = 40;
const float Speed = 400;  // pixels a second
LONGLONG LastFrame;

bool KeyHeld(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }

}  // namespace

void InitGame() {
  // Colours are made once the display is set up: their values depend on its format.
  Background = MakeColor(20, 30, 60);
  BoxColour = MakeColor(240, 200, 40);
  Highlight = MakeColor(255, 255, 255);
  LastFrame = TimeMicroseconds();
}

void GameFrame() {
  // Movement by elapsed time: the same speed at any frame rate, on every platform.
  LONGLONG now = TimeMicroseconds();
  float step = Speed * (float)(now - LastFrame) / 1e6f;
  LastFrame = now;

  // Arrows (or a joystick) move the box.
  if (KeyHeld(VK_LEFT) || JoyLeft) BoxX -= step;
  if (KeyHeld(VK_RIGHT) || JoyRight) BoxX += step;
  if (KeyHeld(VK_UP) || JoyUp) BoxY -= step;
  if (KeyHeld(VK_DOWN) || JoyDown) BoxY += step;
  BoxX = Clamp(BoxX, 0, (float)(ScreenWidth - BoxSize));
  BoxY = Clamp(BoxY, 0, (float)(ScreenHeight - BoxSize));
  if (JoystickPresent) ReadJoystick();

  int x = (int)BoxX, y = (int)BoxY;
  FillRectangle(0, 0, ScreenWidth, ScreenHeight, Background);
  FillRectangle(x, y, BoxSize, BoxSize, BoxColour);
  // The hit tests take in the right and bottom edges: a box of BoxSize pixels is BoxSize - 1.
  if (MouseIn(x, y, BoxSize - 1, BoxSize - 1)) DrawFrame(x - 2, y - 2, BoxSize + 4, BoxSize + 4, Highlight);
  PrintText(10, 10, 16, RGB(255, 255, 255), "Arrows move the box; Esc ends");

  // At most 100 frames a second, asleep in between (docs/app.md, Timing).
  WaitFrame(10);
  PresentFrame();
}
