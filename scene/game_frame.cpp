// One frame of the demo: clear, rate text, ship movement, stars, ship, joystick, pacing, show.
#include "input/joystick.h"
#include "scene.h"
#include "video/video.h"

namespace {

const int ShipStep = 3;       // pixels per frame and direction
const int ShipWidth = 72;     // the movement limits use these fixed numbers
const int ShipHeight = 64;
const DWORD MinFrameTime = 10;  // milliseconds
const int TextHeight = 12;
const COLORREF TextColor = 0x28FFFF;  // red 255, green 255, blue 40

// The flag is tested first: the key is asked only when the joystick does not push that way.
bool Pushed(BYTE joyFlag, int virtualKey) { return joyFlag || (GetAsyncKeyState(virtualKey) & 0x8000); }

void MoveShip() {
  if (Pushed(JoyLeft, VK_LEFT)) Ship.x -= ShipStep;
  if (Pushed(JoyRight, VK_RIGHT)) Ship.x += ShipStep;
  if (Pushed(JoyUp, VK_UP)) Ship.y -= ShipStep;
  if (Pushed(JoyDown, VK_DOWN)) Ship.y += ShipStep;

  if (Ship.x < 0) Ship.x = 0;
  if (Ship.x > ScreenWidth - ShipWidth) Ship.x = ScreenWidth - ShipWidth;
  if (Ship.y < 0) Ship.y = 0;
  if (Ship.y > ScreenHeight - ShipHeight) Ship.y = ScreenHeight - ShipHeight;
}

// The frame drawn is the one current before the advance; leaving it reloads the countdown
// from its delay.
void AnimateShip() {
  if (Ship.frames.empty()) return;
  AnimFrame frame = *Ship.current;
  int old = Ship.countdown;
  Ship.countdown = old - 1;
  if (old <= 0) {
    Ship.countdown = frame.delay;
    ++Ship.current;
    if (Ship.current == Ship.frames.end()) Ship.current = Ship.frames.begin();
  }
  PutSprite(Ship.x, Ship.y, frame.x, frame.y, frame.w, frame.h, pShipSheet);
}

}  // namespace

void GameFrame() {
  DWORD start = GetTickCount();

  FillRectangle(0, 0, ScreenWidth, ScreenHeight, ColorBackground);

  char text[100];
  wsprintfA(text, "Fps - %03d", GetFps());  // once per frame: that makes the meter count frames
  PrintText(10, 5, TextHeight, TextColor, text);

  MoveShip();
  DrawStars();
  AnimateShip();

  // The flags read here move the ship in the next frame.
  if (JoystickPresent) {
    ReadJoystick();
    PrintText(60, 5, TextHeight, TextColor, "joystick");
  }

  // Busy wait; the unsigned difference survives a wrap of the tick counter.
  while ((DWORD)(GetTickCount() - start) < MinFrameTime) {
  }

  PresentFrame();
}
