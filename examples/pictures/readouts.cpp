// What the toy reads back: the pixel under the pointer and the joystick.
#include <stdio.h>

#include "pictures.h"

void DrawLamp(int x, int y, bool lit) {
  FillRectangle(x, y, 12, 12, lit ? LampOn : LampOff);
  DrawBevel(x, y, 12, 12, Shadow, Light);
}

void DescribePixel(PixelColor pixel, char* text, int size) {
  int r = 0, g = 0, b = 0;
  if (ScreenBits == 16) {
    r = (int)((pixel >> 11) & 31) << 3;
    g = (int)((pixel >> 5) & 63) << 2;
    b = (int)(pixel & 31) << 3;
  } else if (ScreenBits == 32) {
    r = (int)((pixel >> 16) & 255);
    g = (int)((pixel >> 8) & 255);
    b = (int)(pixel & 255);
  } else if (ScreenBits == 8) {
    const PALETTEENTRY& e = PaletteEntries[pixel & 255];
    r = e.peRed, g = e.peGreen, b = e.peBlue;
  }
  snprintf(text, size, "0x%0*X: %d %d %d", ScreenBits / 4, (unsigned)pixel, r, g, b);
}

// The pixel is read from the finished picture, before the readout itself is drawn; a swatch
// shows it again.
void DrawPixelReadout(int x, int y) {
  if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return;
  PixelColor pixel = ReadPixel(x, y);
  char line[64];
  snprintf(line, sizeof line, "pointer %d, %d", x, y);
  PrintText(ReadoutX, ReadoutY, 12, RGB(220, 220, 230), line);
  DescribePixel(pixel, line, sizeof line);
  PrintText(ReadoutX, ReadoutY + 16, 16, RGB(220, 220, 230), line);
  FillRectangle(ReadoutX, ReadoutY + 40, 40, 40, pixel);
  DrawFrame(ReadoutX - 1, ReadoutY + 39, 42, 42, Light);
}

// The stick's position in screen pixels, its four direction flags and eleven buttons.
void DrawJoystickReadout() {
  char line[64];
  snprintf(line, sizeof line, "joystick %d, %d", JoyX, JoyY);
  PrintText(JoystickX, JoystickY, 12, RGB(220, 220, 230), line);
  const BYTE* flags[4] = {&JoyLeft, &JoyRight, &JoyUp, &JoyDown};
  const char* names[4] = {"L", "R", "U", "D"};
  for (int i = 0; i < 4; i++) {
    DrawLamp(JoystickX + i * 30, JoystickY + 18, *flags[i] != 0);
    PrintText(JoystickX + i * 30 + 15, JoystickY + 18, 12, RGB(220, 220, 230), names[i]);
  }
  for (int i = 0; i < 11; i++) DrawLamp(JoystickX + i * 18, JoystickY + 38, JoyButton[i] != 0);
}
