// The conformance picture: the same source built for the real platform and for our layer.
// It sets up the display at 800 by 600 by 16 as the program does, runs the scene for a fixed
// number of frames without input, then draws a fixed table of the framework's services on
// pScreen (each item inside its region of conformance/layout.h) and writes "screen.bmp".
// Comparing the two platforms' files pixel by pixel shows where they part.
//
// Exit status: 0 with the file written; 1 no window or display; 2 the window never became
// active; 3 the file could not be written.
#include "app/app.h"
#include "conformance/display_setup.h"
#include "conformance/layout.h"
#include "scene/scene.h"
#include "video/video.h"

namespace {

const int SceneFrames = 70;  // past the first twinkle steps and one pass of the ship's strip

// The table draws in the scene's colours (InitGame made them) on one backdrop of its own.
PixelColor Backdrop;

int Left(RegionId id) { return Regions[id].x; }
int Top(RegionId id) { return Regions[id].y; }

void FillRegion(RegionId id, PixelColor colour) {
  const Region& r = Regions[id];
  FillRectangle(r.x, r.y, r.width, r.height, colour);
}

// Start-up as WinMain does it, at the program's 16 bits, and the scene's set-up.
bool SetUpDisplay(HINSTANCE instance) {
  if (!SetUpWindowAndDisplay(instance, 16)) return false;
  InitGame();
  return true;
}

void RunScene() {
  for (int frame = 0; frame < SceneFrames; frame++) {
    PumpMessages();
    RestoreSurfaces();
    // The frame-rate meter measures the machine; held before its tenth call it shows
    // "Fps - 000" on both platforms.
    FpsCount = 0;
    GameFrame();
  }
}


// The colour table: corners of the colour cube, the scene's colours, values on both sides
// of a step of the 5- and 6-bit fields, and arguments whose high bits must not count.
const int ColourTriples[24][3] = {
    {0, 0, 0},       {255, 255, 255}, {255, 0, 0},     {0, 255, 0},     {0, 0, 255},     {255, 0, 255},
    {15, 15, 15},    {7, 3, 7},       {8, 4, 8},       {127, 127, 127}, {128, 128, 128}, {254, 254, 254},
    {255, 0, 247},   {200, 0, 0},     {251, 103, 4},   {255, 255, 40},  {180, 0, 180},   {156, 168, 100},
    {120, 120, 120}, {192, 192, 192}, {152, 168, 168}, {128, 0, 0},     {511, 256, -1},  {3, 250, 9},
};

void DrawColourTable() {
  int x = Left(R_COLOURS), y = Top(R_COLOURS);
  FillRegion(R_COLOURS, Backdrop);
  for (int i = 0; i < 24; i++)
    FillRectangle(x + 2 + (i % 6) * 16, y + 2 + (i / 6) * 16, 12, 12,
                  MakeColor(ColourTriples[i][0], ColourTriples[i][1], ColourTriples[i][2]));
}

void DrawFills() {
  int x = Left(R_FILLS), y = Top(R_FILLS);
  FillRegion(R_FILLS, Backdrop);
  FillRectangle(x + 5, y + 5, 30, 20, ColorRed);
  FillRectangle(x + 40, y + 5, 0, 20, ColorWhite);   // empty: nothing
  FillRectangle(x + 45, y + 5, 20, 0, ColorWhite);   // empty: nothing
  FillRectangle(x + 90, y + 5, -20, 20, ColorWhite);  // inverted: refused
  static const PixelColor Raw[5] = {0xF81F, 0x0001, 0x8000, 0xFFFF, 0x07E0};
  for (int i = 0; i < 5; i++) FillRectangle(x + 5 + i * 14, y + 30, 10, 10, Raw[i]);
  FillRectangle(x + 5, y + 50, 1, 1, ColorWhite);
  FillRectangle(x + 20, y + 50, 30, 30, ColorBlue);
  FillRectangleOn(x + 30, y + 60, 30, 25, ColorGreen, pScreen);
}

// The same outlines as frames and as bevels: a 5 by 4, single pixels, lines, two nested.
const int Outlines[7][4] = {{10, 10, 5, 4},  {20, 10, 1, 1},  {30, 10, 2, 2}, {40, 10, 1, 10},
                            {50, 10, 10, 1}, {10, 30, 80, 50}, {20, 40, 60, 30}};

void DrawOutlines() {
  const PixelColor* first[7] = {&ColorWhite, &ColorRed, &ColorGreen, &ColorYellow, &ColorYellow, &ColorOrange, &ColorBlue};
  const PixelColor* second[7] = {&ColorGray, &ColorBlue, &ColorRed, &ColorBlue, &ColorRed, &ColorMaroon, &ColorSilver};
  int fx = Left(R_FRAMES), fy = Top(R_FRAMES), bx = Left(R_BEVELS), by = Top(R_BEVELS);
  FillRegion(R_FRAMES, Backdrop);
  FillRegion(R_BEVELS, Backdrop);
  for (int i = 0; i < 7; i++) {
    const int* o = Outlines[i];
    DrawFrame(fx + o[0], fy + o[1], o[2], o[3], *first[i]);
    DrawBevel(bx + o[0], by + o[1], o[2], o[3], *first[i], *second[i]);
  }
  DrawFrameOn(fx + 30, fy + 50, 40, 10, ColorSilver, pScreen);
  DrawBevelOn(bx + 30, by + 50, 40, 10, ColorWhite, ColorGray, pScreen);
}

void DrawClippedFills() {
  int x = Left(R_CLIPPED_FILLS), y = Top(R_CLIPPED_FILLS);
  int cl = x + 20, ct = y + 20, cw = 60, ch = 50;
  FillRegion(R_CLIPPED_FILLS, Backdrop);
  FillRectangle(cl, ct, cw, ch, ColorGray);
  FillRectangleClipped(x + 30, y + 30, 10, 10, cl, ct, cw, ch, ColorRed);    // inside
  FillRectangleClipped(x + 10, y + 10, 20, 20, cl, ct, cw, ch, ColorGreen);  // over the top-left corner
  FillRectangleClipped(x + 70, y + 60, 20, 20, cl, ct, cw, ch, ColorBlue);   // over the bottom-right corner
  FillRectangleClipped(x + 2, y + 80, 10, 5, cl, ct, cw, ch, ColorWhite);    // outside: nothing
  FillRectangleClippedOn(x + 50, y + 10, 10, 80, cl, ct, cw, ch, ColorYellow, pScreen);
}

void DrawClippedFrames() {
  int x = Left(R_CLIPPED_FRAMES), y = Top(R_CLIPPED_FRAMES);
  int cl = x + 20, ct = y + 15, cw = 60, ch = 60;
  FillRegion(R_CLIPPED_FRAMES, Backdrop);
  FillRectangle(cl, ct, cw, ch, ColorGray);
  DrawFrameClipped(cl, ct, cw, ch, cl, ct, cw, ch, ColorWhite);                // the window: bottom, right
  DrawFrameClipped(x + 15, y + 10, 70, 70, cl, ct, cw, ch, ColorRed);          // larger: nothing
  DrawFrameClipped(cl + 1, ct + 1, cw - 2, ch - 2, cl, ct, cw, ch, ColorGreen);  // inside: all four
  DrawFrameClipped(x + 30, y + 5, 40, 50, cl, ct, cw, ch, ColorYellow);        // top above the window
  DrawFrameClippedOn(x + 40, y + 30, 50, 20, cl, ct, cw, ch, ColorBlue, pScreen);  // right edge outside
}

IDirectDrawSurface7* MakeKeyedSurface() {
  IDirectDrawSurface7* surface = CreateOffscreenSurface(32, 16);
  if (!surface) return NULL;
  FillRectangleOn(0, 0, 32, 16, ColorKey, surface);
  FillRectangleOn(0, 0, 8, 16, 0xF81E, surface);  // one step from the key: drawn
  FillRectangleOn(16, 0, 4, 16, 0x07E0, surface);
  FillRectangleOn(24, 4, 8, 8, 0xFFFF, surface);
  FillRectangleOn(10, 6, 2, 2, 0x781F, surface);
  SetSurfaceColorKey(surface);
  return surface;
}

void DrawColourKey() {
  int x = Left(R_COLOUR_KEY), y = Top(R_COLOUR_KEY);
  FillRegion(R_COLOUR_KEY, Backdrop);
  FillRectangle(x + 5, y + 5, 90, 20, ColorBlue);
  IDirectDrawSurface7* keyed = MakeKeyedSurface();
  PutSprite(x + 10, y + 7, 0, 0, 32, 16, keyed);
  PutImage(x + 55, y + 7, 0, 0, 32, 16, keyed);  // the key is copied
  IDirectDrawSurface7* target = CreateOffscreenSurface(40, 24);
  if (target) {
    FillRectangleOn(0, 0, 40, 24, ColorGreen, target);
    PutSpriteOn(4, 4, 0, 0, 32, 16, keyed, target);
    PutImage(x + 5, y + 35, 0, 0, 40, 24, target);
    target->Release();
  }
  if (keyed) keyed->Release();
  for (int phase = 0; phase < 3; phase++) PutSprite(x + 50 + phase * 16, y + 40, phase * 16, 0, 16, 16, pStarSheet);
  PutSprite(x + 50, y + 62, 0, 0, 48, 16, pStarSheet);
}

void DrawPutImage() {
  int x = Left(R_PUT_IMAGE), y = Top(R_PUT_IMAGE);
  FillRegion(R_PUT_IMAGE, Backdrop);
  PutImage(x + 14, y + 13, 360, 0, 72, 64, pShipSheet);  // opaque: the key colour shows
  PutImage(x + 2, y + 2, 40, 0, 16, 16, pStarSheet);     // leaves the sheet: refused
  PutImage(x + 2, y + 70, -1, 0, 16, 16, pStarSheet);    // negative source: refused
  PutImage(x + 88, y + 2, 16, 0, 10, 10, pStarSheet);
}

// Scaled copies, each from a sheet into its region. Those of R_STRETCH_SMALL and
// R_STRETCH_SHIP step through the source exactly in 16.16 fixed point (halves, doubles,
// quarters, fourfolds); those of R_STRETCH_UNEVEN do not (three times, one and a half, unequal).
struct Stretch {
  RegionId region;
  int x, y, sourceLeft, sourceTop, sourceWidth, sourceHeight, width, height;
  bool ship;
};

const Stretch Stretches[] = {
    {R_STRETCH_SMALL, 2, 2, 0, 0, 16, 16, 64, 64, false},
    {R_STRETCH_SMALL, 70, 2, 16, 0, 16, 16, 8, 8, false},
    {R_STRETCH_SMALL, 70, 14, 32, 0, 16, 16, 16, 32, false},
    {R_STRETCH_SMALL, 2, 70, 0, 0, 48, 16, 96, 8, false},
    {R_STRETCH_SHIP, 2, 2, 0, 0, 72, 64, 36, 32, true},
    {R_STRETCH_SHIP, 40, 2, 72, 0, 72, 64, 18, 16, true},
    {R_STRETCH_SHIP, 60, 2, 144, 0, 72, 64, 24, 16, true},
    {R_STRETCH_SHIP, 2, 40, 216, 0, 72, 64, 96, 32, true},
    {R_STRETCH_UNEVEN, 2, 2, 0, 0, 16, 16, 48, 48, false},
    {R_STRETCH_UNEVEN, 52, 2, 16, 0, 16, 16, 24, 24, false},
    {R_STRETCH_UNEVEN, 52, 30, 0, 0, 16, 16, 40, 13, false},
    {R_STRETCH_UNEVEN, 2, 56, 0, 0, 48, 16, 72, 30, false},
    {R_STRETCH_UNEVEN, 76, 56, 288, 0, 72, 64, 20, 30, true},
};

void DrawStretches() {
  FillRegion(R_STRETCH_SMALL, Backdrop);
  FillRegion(R_STRETCH_SHIP, Backdrop);
  FillRegion(R_STRETCH_UNEVEN, Backdrop);
  for (const Stretch& k : Stretches)
    StretchImage(Left(k.region) + k.x, Top(k.region) + k.y, k.sourceLeft, k.sourceTop, k.sourceWidth,
                 k.sourceHeight, k.width, k.height, k.ship ? pShipSheet : pStarSheet);
}

// Bitmap files of every depth the reader takes, written with the framework's file operations.
void PutLE(BYTE*& p, DWORD value, int bytes) {
  for (int i = 0; i < bytes; i++) *p++ = (BYTE)(value >> (8 * i));
}

bool WriteBitmapFile(const char* fileName, int width, int height, int bits) {
  static BYTE file[54 + 1024 + 16 * 16 * 4];
  int rowBytes = (width * bits / 8 + 3) & ~3;
  int tableBytes = bits == 8 ? 1024 : 0;
  DWORD size = 54 + tableBytes + rowBytes * height;
  BYTE* p = file;
  *p++ = 'B';
  *p++ = 'M';
  PutLE(p, size, 4);
  PutLE(p, 0, 4);
  PutLE(p, 54 + tableBytes, 4);
  PutLE(p, 40, 4);
  PutLE(p, width, 4);
  PutLE(p, height, 4);
  PutLE(p, 1, 2);
  PutLE(p, bits, 2);
  PutLE(p, 0, 4);
  PutLE(p, rowBytes * height, 4);
  PutLE(p, 0, 16);
  for (int i = 0; i < tableBytes / 4; i++) {
    PutLE(p, (i * 7) & 0xFF, 1);  // blue, green, red, reserved
    PutLE(p, 255 - i, 1);
    PutLE(p, i, 1);
    PutLE(p, 0, 1);
  }
  for (int row = height - 1; row >= 0; row--) {
    BYTE* start = p;
    for (int column = 0; column < width; column++) {
      int k = row * width + column;
      // Magenta in one corner: the key colour, converted by the transfer.
      bool key = row < 3 && column < 3;
      int red = key ? 255 : (column * 17) & 0xFF, green = key ? 0 : (row * 16 + column) & 0xFF,
          blue = key ? 255 : (k * 5) & 0xFF;
      if (bits == 8) PutLE(p, key ? 0 : k, 1);
      if (bits == 16) PutLE(p, (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3, 2);
      if (bits == 24) PutLE(p, blue | green << 8 | red << 16, 3);
      if (bits == 32) PutLE(p, blue | green << 8 | red << 16 | 0xAA000000u, 4);
    }
    while (p - start < rowBytes) *p++ = 0;
  }
  HANDLE handle = CreateFileForWrite(fileName);
  if (handle == INVALID_HANDLE_VALUE) return false;
  WriteFileBytes(handle, file, size);
  CloseFile(handle);
  return true;
}

void DrawBitmaps() {
  int x = Left(R_BITMAPS), y = Top(R_BITMAPS);
  FillRegion(R_BITMAPS, Backdrop);
  WriteBitmapFile("conformance8.bmp", 13, 16, 8);
  WriteBitmapFile("conformance16.bmp", 16, 16, 16);
  WriteBitmapFile("conformance24.bmp", 15, 16, 24);
  WriteBitmapFile("conformance32.bmp", 16, 16, 32);
  static const char* const Files[5] = {"conformance8.bmp", "conformance16.bmp", "conformance24.bmp",
                                       "conformance32.bmp", "data\\palette.bmp"};
  for (int i = 0; i < 5; i++) {
    int width = 0, height = 0;
    IDirectDrawSurface7* surface = LoadBitmapSurface(Files[i]);
    if (!surface) continue;
    if (GetBitmapSize(width, height, Files[i])) {
      PutImage(x + 2 + i * 19, y + 2, 0, 0, width, height, surface);
      PutSprite(x + 2 + i * 19, y + 22, 0, 0, width, height, surface);
      StretchImage(x + 2 + i * 19, y + 42, 0, 0, width, height, width, height * 2, surface);
    }
    surface->Release();
  }
}

// A value as 16 cells of 3 by 3 pixels, high bit first: white for 1, black for 0. The
// screenshot keeps every bit this way, whatever layout the file stores pixels in.
void DrawBits(int x, int y, PixelColor value) {
  for (int bit = 0; bit < 16; bit++) FillRectangle(x + bit * 3, y, 3, 3, (value >> (15 - bit)) & 1 ? 0xFFFF : 0);
}


// Reads pixels drawn above and shows each read value as a swatch.
void DrawReadPixels() {
  static const int Points[24][2] = {
      {0, 0},     {799, 599}, {49, 475},  {400, 536}, {58, 48},   {74, 64},  {90, 80},   {106, 96},
      {166, 71},  {180, 71},  {194, 71},  {208, 71},  {222, 71},  {280, 50}, {283, 53},  {390, 50},
      {500, 60},  {540, 70},  {621, 89},  {650, 65},  {72, 150},  {200, 170}, {760, 235}, {799, 0},
  };
  PixelColor values[24];
  for (int i = 0; i < 24; i++) values[i] = ReadPixel(Points[i][0], Points[i][1]);
  int x = Left(R_READ_PIXEL), y = Top(R_READ_PIXEL);
  FillRegion(R_READ_PIXEL, Backdrop);
  for (int i = 0; i < 24; i++) FillRectangle(x + 2 + (i % 6) * 16, y + 2 + (i / 6) * 16, 12, 12, values[i]);

  x = Left(R_VALUES), y = Top(R_VALUES);
  FillRegion(R_VALUES, Backdrop);
  for (int i = 0; i < 24; i++) {
    DrawBits(x + 2, y + 2 + i * 5, MakeColor(ColourTriples[i][0], ColourTriples[i][1], ColourTriples[i][2]));
    DrawBits(x + 52, y + 2 + i * 5, values[i]);
  }
}

// Sprites cut at each edge: partly on the screen, exactly beside it, and beyond it.
void DrawEdgeSprites() {
  FillRegion(R_LEFT_SPRITES, Backdrop);
  PutSprite(-5, 105, 0, 0, 16, 16, pStarSheet);    // the right 11 columns
  PutSprite(-16, 125, 16, 0, 16, 16, pStarSheet);  // right edge at 0: nothing
  PutSprite(-17, 125, 16, 0, 16, 16, pStarSheet);  // rejected
  PutSprite(-40, 130, 0, 0, 72, 64, pShipSheet);

  FillRegion(R_RIGHT_SPRITES, Backdrop);
  PutSprite(790, 105, 0, 0, 16, 16, pStarSheet);  // the left 10 columns
  PutSprite(800, 125, 16, 0, 16, 16, pStarSheet);
  PutSprite(801, 125, 16, 0, 16, 16, pStarSheet);
  PutSprite(770, 130, 72, 64, 72, 64, pShipSheet);

  FillRegion(R_TOP_SPRITES, Backdrop);
  PutSprite(302, -5, 32, 0, 16, 16, pStarSheet);
  PutSprite(320, -40, 144, 64, 72, 64, pShipSheet);
  PutSprite(380, -16, 0, 0, 16, 16, pStarSheet);
  PutSprite(380, -17, 0, 0, 16, 16, pStarSheet);

  FillRegion(R_TOP_RIGHT_SPRITES, Backdrop);
  PutSprite(770, -30, 216, 128, 72, 64, pShipSheet);

  FillRegion(R_BOTTOM_SPRITES, Backdrop);
  PutSprite(265, 590, 16, 0, 16, 16, pStarSheet);
  PutSprite(285, 575, 288, 192, 72, 64, pShipSheet);
  PutSprite(330, 600, 0, 0, 16, 16, pStarSheet);
  PutSprite(330, 601, 0, 0, 16, 16, pStarSheet);

  FillRegion(R_BOTTOM_LEFT_SPRITES, Backdrop);
  PutSprite(-50, 570, 432, 0, 72, 64, pShipSheet);

  FillRegion(R_BOTTOM_RIGHT_SPRITES, Backdrop);
  PutSprite(792, 592, 32, 0, 16, 16, pStarSheet);
}

// Fills and outlines that reach past an edge: the platform refuses each such fill whole.
void DrawEdgeFills() {
  FillRegion(R_LEFT_FILLS, Backdrop);
  FillRectangle(-1, 205, 10, 10, ColorRed);
  DrawFrame(-1, 220, 20, 20, ColorWhite);  // only the right edge
  FillRectangleClipped(-10, 250, 30, 10, -20, 240, 50, 40, ColorGreen);
  DrawFrameClipped(-5, 265, 30, 20, -10, 260, 40, 30, ColorYellow);
  DrawBevel(-1, 288, 20, 8, ColorWhite, ColorGray);

  FillRegion(R_RIGHT_FILLS, Backdrop);
  FillRectangle(780, 205, 21, 10, ColorRed);
  FillRectangle(780, 220, 20, 10, ColorGreen);
  FillRectangleClipped(770, 240, 40, 10, 760, 235, 50, 20, ColorWhite);
  DrawFrame(770, 260, 31, 20, ColorYellow);
  DrawFrameClipped(765, 285, 40, 10, 760, 280, 50, 20, ColorSilver);

  FillRegion(R_BOTTOM_FILLS, Backdrop);
  FillRectangle(455, 595, 10, 6, ColorRed);
  FillRectangle(470, 590, 10, 10, ColorGreen);
  DrawBevel(485, 580, 20, 21, ColorWhite, ColorGray);  // only the top edge
  PutImage(455, 575, 0, 0, 16, 16, pStarSheet);
  PutImage(490, 590, 16, 0, 16, 16, pStarSheet);  // leaves the screen: refused

  FillRegion(R_RIGHT_STRETCH, Backdrop);
  StretchImage(730, 350, 0, 0, 16, 16, 16, 16, pStarSheet);
  StretchImage(770, 350, 16, 0, 16, 16, 32, 32, pStarSheet);  // leaves the screen
  StretchImage(790, 390, 32, 0, 16, 16, 16, 16, pStarSheet);  // cut at the edge
  StretchImage(730, 390, 0, 0, 16, 16, 32, 32, pStarSheet);
}

void DrawTextItem(RegionId id, int height, COLORREF colour, const char* text) {
  FillRegion(id, Backdrop);
  PrintText(Left(id) + 4, Top(id) + 4, height, colour, text);
}

void DrawTexts() {
  DrawTextItem(R_TEXT_FPS, 12, 0x28FFFF, "Fps - 062");
  DrawTextItem(R_TEXT_JOYSTICK, 12, 0x28FFFF, "joystick");
  DrawTextItem(R_TEXT_16, 16, 0xFFFFFF, "Brevok: screen.bmp");
  DrawTextItem(R_TEXT_20, 20, 0x00FF00, "0123456789 AaBbCcWw");
  DrawTextItem(R_TEXT_24, 24, 0x0080FF, "The quick brown fox");
  DrawTextItem(R_TEXT_32, 32, 0xFF8080, "Lazy dog 42!");

  // Only glyph pixels change: the stripes stay between them.
  const Region& s = Regions[R_TEXT_OVER_STRIPES];
  for (int row = 0; row < s.height; row += 2) FillRectangle(s.x, s.y + row, s.width, 2, row % 4 ? ColorMaroon : ColorGray);
  PrintText(s.x + 4, s.y + 6, 16, 0xFFFFFF, "Over stripes %&@");

  FillRegion(R_TEXT_RIGHT_EDGE, Backdrop);
  PrintText(740, 445, 16, 0xFFFFFF, "Cut at the edge");
  FillRegion(R_TEXT_BOTTOM_EDGE, Backdrop);
  PrintText(524, 590, 16, 0x28FFFF, "Bottom edge");

  // The program's own language: "Программа прервана" in code page 1251.
  DrawTextItem(R_TEXT_CP1251, 16, 0xFFFFFF, "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xEF\xF0\xE5\xF0\xE2\xE0\xED\xE0");
}

void DrawTable() {
  Backdrop = MakeColor(40, 44, 52);
  DrawColourTable();
  DrawFills();
  DrawOutlines();
  DrawClippedFills();
  DrawClippedFrames();
  DrawColourKey();
  DrawPutImage();
  DrawStretches();
  DrawBitmaps();
  DrawEdgeSprites();
  DrawEdgeFills();
  DrawTexts();
  DrawReadPixels();  // last: it reads what the others drew
}

}  // namespace

int main() {
  if (!SetUpDisplay(GetModuleHandleA(NULL))) return FinishConformance(1);
  if (!WaitForActivation()) return FinishConformance(2);
  RunScene();
  DrawTable();
  PresentFrame();
  bool saved = SaveScreenBitmap(0, 0, ScreenWidth, ScreenHeight, pScreen, "screen.bmp");
  return FinishConformance(saved ? 0 : 3);
}
