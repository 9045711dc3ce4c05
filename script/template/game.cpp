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
int BoxX = 380, BoxY = 280;
const int BoxSize = 40, Step = 4;

bool KeyHeld(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

}  // namespace

void InitGame() {
  // Colours are made once the display is set up: their values depend on its format.
  Background = MakeColor(20, 30, 60);
  BoxColour = MakeColor(240, 200, 40);
  Highlight = MakeColor(255, 255, 255);
}

void GameFrame() {
  DWORD start = GetTickCount();

  // Arrows (or a joystick) move the box.
  if (KeyHeld(VK_LEFT) || JoyLeft) BoxX -= Step;
  if (KeyHeld(VK_RIGHT) || JoyRight) BoxX += Step;
  if (KeyHeld(VK_UP) || JoyUp) BoxY -= Step;
  if (KeyHeld(VK_DOWN) || JoyDown) BoxY += Step;
  BoxX = Clamp(BoxX, 0, ScreenWidth - BoxSize);
  BoxY = Clamp(BoxY, 0, ScreenHeight - BoxSize);
  if (JoystickPresent) ReadJoystick();

  FillRectangle(0, 0, ScreenWidth, ScreenHeight, Background);
  FillRectangle(BoxX, BoxY, BoxSize, BoxSize, BoxColour);
  if (MouseIn(BoxX, BoxY, BoxSize, BoxSize)) DrawFrame(BoxX - 2, BoxY - 2, BoxSize + 4, BoxSize + 4, Highlight);
  PrintText(10, 10, 16, RGB(255, 255, 255), "Arrows move the box; Esc ends");

  // At most about 100 frames a second.
  while (GetTickCount() - start < 10) {
  }
  PresentFrame();
}
