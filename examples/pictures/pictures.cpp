// The picture toy: an example of the framework's bitmap, copy and pixel services.
//
// The sheet's picture is copied as it is (PutImage) and scaled (StretchImage: keys 1 to 4
// set the zoom, each change plays a blip pitched by the zoom); a sprite copied opaque shows
// the magenta that the keyed copy leaves out; stars sit across the four edges and the ball,
// moved with the arrows or a joystick, goes past them, cut at the screen's edge (PutSprite).
// The pixel under the pointer is read back and shown; a joystick's flags show while one is
// present. F12 writes screen.bmp, Esc ends, as in every game.
#include <stdio.h>

#include "pictures.h"

ToyState Toy;
IDirectDrawSurface7* pSheet;
int BlipSlot = -1;
PixelColor Background, Light, Shadow, LampOn, LampOff;

namespace {

const DWORD BlipRate = 22050;  // the rate blip.wav is recorded at

bool KeyHeld(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// A digit pressed since the last frame sets the zoom and plays the blip, faster for more zoom.
void HandleZoomKeys() {
  for (int z = 1; z <= 4; z++) {
    bool held = KeyHeld('0' + z);
    if (held && !Toy.keyHeld[z] && z != Toy.zoom) {
      Toy.zoom = z;
      SetSlotFrequency(BlipSlot, BlipRate * (z + 1) / 2);
      PlaySlotOnce(DSBPAN_CENTER, DSBVOLUME_MAX, BlipSlot);
    }
    Toy.keyHeld[z] = held;
  }
}

// The ball may leave the screen but for a strip, which PutSprite cuts at the edge.
void MoveBall() {
  if (KeyHeld(VK_LEFT) || JoyLeft) Toy.ballX -= BallStep;
  if (KeyHeld(VK_RIGHT) || JoyRight) Toy.ballX += BallStep;
  if (KeyHeld(VK_UP) || JoyUp) Toy.ballY -= BallStep;
  if (KeyHeld(VK_DOWN) || JoyDown) Toy.ballY += BallStep;
  Toy.ballX = Clamp(Toy.ballX, BallLowestX, ScreenWidth - 12);
  Toy.ballY = Clamp(Toy.ballY, BallLowestX, ScreenHeight - 12);
}

void DrawSheetCopies() {
  PutImage(OriginalX, OriginalY, 0, 0, PictureWidth, PictureHeight, pSheet);
  PutImage(OpaqueRingX, RingY, CellLeft(CELL_RING), 0, CellSize, CellSize, pSheet);
  PutSprite(KeyedRingX, RingY, CellLeft(CELL_RING), 0, CellSize, CellSize, pSheet);
  int width = 0, height = 0;
  char line[64];
  if (GetBitmapSize(width, height, "data\\sheet.bmp")) {
    snprintf(line, sizeof line, "sheet.bmp: %d x %d", width, height);
    PrintText(OpaqueRingX, RingY + 40, 12, RGB(220, 220, 230), line);
  }
  snprintf(line, sizeof line, "zoom %dx", Toy.zoom);
  PrintText(OpaqueRingX, RingY + 60, 24, RGB(255, 255, 255), line);
  StretchImage(ZoomX, ZoomY, 0, 0, PictureWidth, PictureHeight, PictureWidth * Toy.zoom,
               PictureHeight * Toy.zoom, pSheet);
}

// A star half over each edge of the screen.
void DrawEdgeStars() {
  int s = CellSize, left = CellLeft(CELL_STAR);
  PutSprite(-s / 2, 200, left, 0, s, s, pSheet);
  PutSprite(ScreenWidth - s / 2, 200, left, 0, s, s, pSheet);
  PutSprite(560, -s / 2, left, 0, s, s, pSheet);
  PutSprite(560, ScreenHeight - s / 2, left, 0, s, s, pSheet);
}

}  // namespace

void InitGame() {
  // The toy starts afresh with every run of the program: nothing of a run before stays.
  Toy = ToyState{};
  pBadge = NULL;
  pRamp = NULL;
  Background = MakeColor(24, 24, 32);
  Light = MakeColor(230, 230, 240);
  Shadow = MakeColor(70, 70, 90);
  LampOn = MakeColor(40, 230, 60);
  LampOff = MakeColor(30, 60, 30);
  pSheet = LoadBitmapSurface("data\\sheet.bmp");  // keyed on magenta; NULL draws nothing
  BlipSlot = LoadSound("data\\blip.wav");
  WriteRamp();
}

void GameFrame() {
  // The surfaces' drawing waits for an active window, as every drawing operation does.
  if (!Toy.composed) {
    ComposeBadge();
    Toy.composed = true;
  }
  HandleZoomKeys();
  MoveBall();

  FillRectangle(0, 0, ScreenWidth, ScreenHeight, Background);
  PrintText(16, 8, 24, RGB(255, 255, 255), "Pictures");
  PrintText(16, 40, 12, RGB(200, 200, 210), "Arrows move the ball, 1 to 4 zoom, F12 writes screen.bmp, Esc ends");
  DrawSheetCopies();
  PutSprite(BadgeX, BadgeY, 0, 0, BadgeWidth, BadgeHeight, pBadge);
  PutImage(RampX, RampY, 0, 0, RampWidth, RampHeight, pRamp);
  DrawEdgeStars();
  PutSprite(Toy.ballX, Toy.ballY, CellLeft(CELL_BALL), 0, CellSize, CellSize, pSheet);

  DrawPixelReadout(MouseX, MouseY);
  if (JoystickPresent) {
    DrawJoystickReadout();
    ReadJoystick();
  }
  WaitFrame(10);  // at most 100 frames a second, asleep in between
  PresentFrame();
}
