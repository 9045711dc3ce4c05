// Scene set-up: colours, sprite sheets, the star field and the ship's animation strip.
#include "scene.h"
#include "video/video.h"

namespace {

const int StarFirstTimer = 10;
const int ShipFrameWidth = 72;
const int ShipFrameHeight = 64;
const int ShipFrameColumns = 8;
const int ShipFrameRows = 4;
const int ShipFrameDelay = 1;
static_assert(ShipFrameColumns * ShipFrameRows == ShipFrameCount, "the strip holds every frame of the sheet");

void MakeColors() {
  ColorBackground = MakeColor(15, 15, 15);
  ColorWhite = MakeColor(255, 255, 255);
  ColorBlue = MakeColor(0, 0, 255);
  ColorRed = MakeColor(200, 0, 0);
  ColorGreen = MakeColor(0, 255, 0);
  ColorOrange = MakeColor(251, 103, 4);
  ColorYellow = MakeColor(255, 255, 40);
  ColorViolet = MakeColor(180, 0, 180);
  ColorOlive = MakeColor(156, 168, 100);
  ColorGray = MakeColor(120, 120, 120);
  ColorSilver = MakeColor(192, 192, 192);
  ColorSlate = MakeColor(152, 168, 168);
  ColorMaroon = MakeColor(128, 0, 0);
}

// The field is the same on every run: the random sequence starts from its fixed seed.
void MakeStars() {
  for (int i = 0; i < StarCount; i++) {
    Star star;
    star.x = RandomNext() % ScreenWidth;  // x is drawn before y
    star.y = RandomNext() % ScreenHeight;
    star.timer = StarFirstTimer;
    star.phase = 0;
    StarList.push_back(star);
  }
}

// The sheet holds the frames row by row, 8 to a row.
void MakeShipStrip() {
  for (int row = 0; row < ShipFrameRows; row++) {
    for (int column = 0; column < ShipFrameColumns; column++) {
      AnimFrame frame = {column * ShipFrameWidth, row * ShipFrameHeight, ShipFrameWidth, ShipFrameHeight,
                         ShipFrameDelay};
      Ship.frames.push_back(frame);
    }
  }
  Ship.current = Ship.frames.begin();
}

}  // namespace

void InitGame() {
  StartScene();
  MakeColors();
  // A missing sheet leaves its pointer empty; the frame then draws nothing for it.
  pStarSheet = LoadBitmapSurface("data\\star.bmp");
  pShipSheet = LoadBitmapSurface("data\\ostrane2.bmp");
  MakeStars();
  MakeShipStrip();
  // Centred, its bottom edge 32 pixels above the screen's; countdown stays 0.
  Ship.x = ScreenWidth / 2 - ShipFrameWidth / 2;
  Ship.y = ScreenHeight - 96;
}
