// The conformance picture of a screen mode of the game's own: the display set up at 800 by 600
// by 16 as the program does, then 320 by 240 by 16 through SetScreenMode, the star sheet loaded
// after it, and a fixed table drawn on the smaller screen: keyed scaled sprites (StretchSprite,
// StretchSpriteOn) inside it and cut at each of its new edges, and bars as wide as TextWidth
// measures lines of text. It draws no glyphs, so both platforms' "modes.bmp" must be equal byte
// for byte.
//
// Exit status: 0 with the file written; 1 no window or display; 2 the window never became
// active; 3 the file could not be written; 4 the mode was refused or did not take.
#include "app/app.h"
#include "conformance/display_setup.h"
#include "video/video.h"

namespace {

// A 16 by 8 keyed surface: the key, a column one step from it, and three colours.
IDirectDrawSurface7* MakeKeyedSurface() {
  IDirectDrawSurface7* surface = CreateOffscreenSurface(16, 8);
  if (!surface) return NULL;
  FillRectangleOn(0, 0, 16, 8, ColorKey, surface);
  FillRectangleOn(0, 0, 2, 8, 0xF81E, surface);  // one step from the key: drawn
  FillRectangleOn(4, 2, 4, 4, 0x07E0, surface);
  FillRectangleOn(10, 0, 2, 8, 0xFFFF, surface);
  FillRectangleOn(13, 3, 2, 2, 0x001F, surface);
  SetSurfaceColorKey(surface);
  return surface;
}

void DrawSprites(IDirectDrawSurface7* stars, IDirectDrawSurface7* keyed) {
  PixelColor stripe = MakeColor(0, 0, 160);
  FillRectangle(4, 4, 200, 52, stripe);
  // Whole multiples and halves of the 16 by 16 star cells, keyed.
  StretchSprite(6, 6, 32, 32, 0, 0, 16, 16, stars);
  StretchSprite(40, 6, 64, 32, 16, 0, 16, 16, stars);  // four times across, twice down
  StretchSprite(90, 6, 8, 8, 32, 0, 16, 16, stars);
  StretchSprite(100, 6, 96, 16, 0, 0, 48, 16, stars);
  StretchSprite(100, 26, 64, 32, 0, 0, 16, 8, keyed);
  StretchImage(170, 26, 0, 0, 16, 8, 32, 16, keyed);  // the same opaque, for the key's place
  // Onto a surface of its own, then copied opaque onto the screen.
  IDirectDrawSurface7* own = CreateOffscreenSurface(40, 24);
  if (own) {
    FillRectangleOn(0, 0, 40, 24, MakeColor(0, 120, 0), own);
    StretchSpriteOn(4, 4, 32, 16, 0, 0, 16, 8, keyed, own);
    StretchSpriteOn(30, 10, 32, 32, 0, 0, 16, 16, stars, own);  // cut at its right and bottom edges
    PutImage(210, 6, 0, 0, 40, 24, own);
    own->Release();
  }
  // Cut at the 320 by 240 screen's edges by whole source pixels.
  FillRectangle(0, 60, 320, 40, stripe);
  StretchSprite(-8, 62, 32, 32, 0, 0, 16, 16, stars);
  StretchSprite(300, 62, 32, 32, 16, 0, 16, 16, stars);
  StretchSprite(150, 232, 32, 32, 32, 0, 16, 16, stars);
  StretchSprite(100, -16, 32, 32, 0, 0, 16, 16, stars);
  StretchSprite(320, 70, 32, 32, 0, 0, 16, 16, stars);  // beside the screen: nothing
}

// A bar per line, as wide as TextWidth measures it and as high as the text's height.
void DrawTextWidths() {
  static const char* const Lines[] = {"Fps - 062", "joystick", "Score: 1234", "WWW iii", "Game over",
                                      "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0"};
  static const int Heights[] = {12, 16, 24};
  int y = 104;
  for (int height : Heights)
    for (const char* line : Lines) {
      int width = TextWidth(height, line);
      FillRectangle(4, y, width > 0 && width < 312 ? width : 1, 3, MakeColor(255, 255, 40));
      y += 5;
    }
}

}  // namespace

int main() {
  if (!SetUpWindowAndDisplay(GetModuleHandleA(NULL), 16)) return FinishConformance(1);
  if (!WaitForActivation()) return FinishConformance(2);
  if (!SetScreenMode(320, 240, 16) || ScreenWidth != 320 || ScreenHeight != 240 || pScreen == NULL)
    return FinishConformance(4);
  IDirectDrawSurface7* stars = LoadBitmapSurface("data\\star.bmp");
  IDirectDrawSurface7* keyed = MakeKeyedSurface();
  FillRectangle(0, 0, ScreenWidth, ScreenHeight, MakeColor(40, 44, 52));
  DrawFrame(0, 0, ScreenWidth, ScreenHeight, MakeColor(255, 255, 255));
  DrawSprites(stars, keyed);
  DrawTextWidths();
  if (keyed) keyed->Release();
  if (stars) stars->Release();
  PresentFrame();
  bool saved = SaveScreenBitmap(0, 0, ScreenWidth, ScreenHeight, pScreen, "modes.bmp");
  return FinishConformance(saved ? 0 : 3);
}
