// A low-resolution game's frame: the screen set to 320 by 200 at 16 bits, the window titled
// "lowres", Space taps counted two ways (KeyPresses a frame at a time, and GetAsyncKeyState's
// bit 0 asked once a frame), a centred title measured with TextWidth, and a keyed sprite
// enlarged four times with StretchSprite, whose transparent pixels stay transparent.
//
// What it shows, for the player and the tests:
//   the title "lowres" centred in the top row, in yellow;
//   on a blue stripe (rows 40 to 79) the 8 by 8 sprite at (16, 44) enlarged to 32 by 32: a
//   white ring whose middle and corners show the stripe; beside it at (64, 44) the same sprite
//   copied opaque with StretchImage, its key colour showing;
//   at (200, 40) a 64 by 40 badge composed once on a surface of its own with the On calls, on
//   dark red: the sprite at (2, 2) by PutImageOn (opaque), doubled at (12, 2) by StretchImageOn
//   (opaque), doubled at (32, 2) by StretchSpriteOn (keyed), "x2" below them by PrintTextOn;
//   one green box (4 by 6, 6 pixels apart from x = 8) per Space press counted by KeyPresses in
//   row 150, one orange box per frame whose GetAsyncKeyState(VK_SPACE) had bit 0 in row 170.
// Keys: Space counts, F12 writes screen.bmp (320 by 200), Esc ends.
#include "app/app.h"
#include "video/video.h"

namespace {

IDirectDrawSurface7* pSprite;
IDirectDrawSurface7* pBadge;
int SpacePresses;  // by KeyPresses
int SpaceBits;     // frames whose GetAsyncKeyState(VK_SPACE) had bit 0

// An 8 by 8 ring of white on the key colour.
IDirectDrawSurface7* MakeSprite() {
  IDirectDrawSurface7* s = CreateOffscreenSurface(8, 8);
  if (s == NULL || !SetSurfaceColorKey(s)) return s;
  FillRectangleOn(0, 0, 8, 8, ColorKey, s);
  FillRectangleOn(2, 1, 4, 6, MakeColor(255, 255, 255), s);
  FillRectangleOn(1, 2, 6, 4, MakeColor(255, 255, 255), s);
  FillRectangleOn(3, 3, 2, 2, ColorKey, s);
  return s;
}

IDirectDrawSurface7* MakeBadge(IDirectDrawSurface7* sprite) {
  IDirectDrawSurface7* s = CreateOffscreenSurface(64, 40);
  if (s == NULL) return NULL;
  FillRectangleOn(0, 0, 64, 40, MakeColor(96, 0, 0), s);
  PutImageOn(2, 2, 0, 0, 8, 8, sprite, s);
  StretchImageOn(12, 2, 0, 0, 8, 8, 16, 16, sprite, s);
  StretchSpriteOn(32, 2, 16, 16, 0, 0, 8, 8, sprite, s);
  PrintTextOn(4, 22, 14, RGB(255, 255, 255), "x2", s);
  return s;
}

void CountBoxes(int y, int count, PixelColor colour) {
  for (int i = 0; i < count && i < 50; i++) FillRectangle(8 + 6 * i, y, 4, 6, colour);
}

}  // namespace

void InitGame() {
  if (!SetScreenMode(320, 200, 16)) {
    FatalError(MainWindow, "SetScreenMode");
    return;
  }
  SetGameTitle("lowres");
  pSprite = MakeSprite();
  pBadge = MakeBadge(pSprite);
  if (pSprite == NULL || pBadge == NULL) FatalError(MainWindow, "MakeSprite");
}

void GameFrame() {
  DWORD start = GetTickCount();
  SpacePresses += KeyPresses(VK_SPACE);
  if (GetAsyncKeyState(VK_SPACE) & 1) SpaceBits++;

  FillRectangle(0, 0, ScreenWidth, ScreenHeight, MakeColor(16, 16, 24));
  const char* title = "lowres";
  PrintText((ScreenWidth - TextWidth(16, title)) / 2, 4, 16, RGB(255, 255, 0), title);
  FillRectangle(0, 40, ScreenWidth, 40, MakeColor(0, 0, 160));
  StretchSprite(16, 44, 32, 32, 0, 0, 8, 8, pSprite);
  StretchImage(64, 44, 0, 0, 8, 8, 32, 32, pSprite);
  PutImage(200, 40, 0, 0, 64, 40, pBadge);
  CountBoxes(150, SpacePresses, MakeColor(0, 255, 0));
  CountBoxes(170, SpaceBits, MakeColor(255, 128, 0));
  PresentFrame();
  while (GetTickCount() - start < 10) Sleep(1);
}
