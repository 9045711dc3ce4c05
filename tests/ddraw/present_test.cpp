// Presentation into a real SDL window (dummy video driver): what is copied to the primary
// is shown at once, converted and scaled into the window with its proportions kept.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "host/host_screen.h"
#include "layer_helpers.h"
#include "testing/seam.h"
#include "platform.h"

namespace {

class Present : public ::testing::Test {
 protected:
  void Start(int bits) {
    Window = TestOpenWindow(640, 480);
    ASSERT_NE(Window, nullptr);
    ASSERT_EQ(DirectDrawCreateEx(NULL, (void**)&dd, IID_IDirectDraw7, NULL), DD_OK);
    ASSERT_EQ(dd->SetCooperativeLevel(Window, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE), DD_OK);
    ASSERT_EQ(dd->SetDisplayMode(800, 600, bits, 0, 0), DD_OK);
    primary = CreatePrimaryChain(dd);
    screen = CreatePlainSurface(dd, 800, 600, DDSCAPS_SYSTEMMEMORY);
    ASSERT_NE(primary, nullptr);
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override {
    if (screen) screen->Release();
    if (primary) primary->Release();
    if (dd) dd->Release();
    if (Window) TestCloseWindow(Window);
  }
  void Fill(RECT* r, DWORD colour) { ASSERT_EQ(ColourFill(screen, r, colour), DD_OK); }
  void Show() {
    RECT whole = {0, 0, 800, 600};
    ASSERT_EQ(primary->BltFast(0, 0, screen, &whole, DDBLTFAST_WAIT), DD_OK);
  }
  // Alt+Enter pressed and released, the window's messages then taken: the switch's Enter
  // reaches the program as no key message.
  void SwitchWithAltEnter() {
    TestInjectKey(Window, VK_MENU, true);
    TestInjectKey(Window, VK_RETURN, true, false, true);
    TestInjectKey(Window, VK_RETURN, false, false, true);
    TestInjectKey(Window, VK_MENU, false);
    MSG m;
    while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
      bool key = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN || m.message == WM_KEYUP || m.message == WM_SYSKEYUP;
      EXPECT_FALSE(key && m.wParam == VK_RETURN) << "message " << m.message;
    }
  }
  void ExpectWindowPixel(int x, int y, BYTE r, BYTE g, BYTE b) {
    BYTE rr = 1, gg = 1, bb = 1;
    ASSERT_TRUE(TestWindowPixel(Window, x, y, &rr, &gg, &bb)) << x << "," << y;
    EXPECT_EQ(rr, r) << x << "," << y;
    EXPECT_EQ(gg, g) << x << "," << y;
    EXPECT_EQ(bb, b) << x << "," << y;
  }
  HWND Window = NULL;
  IDirectDraw7* dd = NULL;
  IDirectDrawSurface7* primary = NULL;
  IDirectDrawSurface7* screen = NULL;
};

TEST_F(Present, SixteenBitFrameFillsTheLetterbox) {
  Start(16);
  int w = 0, h = 0;
  ASSERT_TRUE(TestWindowSize(Window, &w, &h));
  Fill(NULL, 0xF800);
  RECT corner = {799, 599, 800, 600};
  Fill(&corner, 0x001F);
  Show();
  // Where the screen lies in the window: the largest 4:3 area, centred.
  int sw = w, sh = w * 3 / 4;
  if (sh > h) sh = h, sw = h * 4 / 3;
  int x0 = (w - sw) / 2, y0 = (h - sh) / 2;
  ExpectWindowPixel(x0, y0, 255, 0, 0);
  ExpectWindowPixel(x0 + sw / 2, y0 + sh / 2, 255, 0, 0);
  ExpectWindowPixel(x0 + sw - 1, y0 + sh - 1, 0, 0, 255);
  if (x0 > 0) ExpectWindowPixel(0, h / 2, 0, 0, 0);
  if (y0 > 0) ExpectWindowPixel(w / 2, 0, 0, 0, 0);
}

TEST_F(Present, EightBitFrameGoesThroughThePalette) {
  Start(8);
  PALETTEENTRY entries[256] = {};
  entries[7] = PALETTEENTRY{10, 200, 30, 0};
  IDirectDrawPalette* palette = NULL;
  ASSERT_EQ(dd->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, entries, &palette, NULL), DD_OK);
  ASSERT_EQ(primary->SetPalette(palette), DD_OK);
  palette->Release();  // the primary keeps it
  Fill(NULL, 7);
  Show();
  int w = 0, h = 0;
  ASSERT_TRUE(TestWindowSize(Window, &w, &h));
  ExpectWindowPixel(w / 2, h / 2, 10, 200, 30);
}

TEST_F(Present, ThirtyTwoBitFrameIsShownAsIs) {
  Start(32);
  Fill(NULL, 0x123456);
  Show();
  int w = 0, h = 0;
  ASSERT_TRUE(TestWindowSize(Window, &w, &h));
  ExpectWindowPixel(w / 2, h / 2, 0x12, 0x34, 0x56);
}

// Alt+Enter puts the screen in a window at its own size (the largest whole multiple that fits
// the dummy driver's 1024x768 desktop is 1) and back; the program sees no key of it, and the
// frame it shows next fills whichever it is.
TEST_F(Present, AltEnterSwitchesBetweenAWindowAndTheFullScreenUnseen) {
  Start(16);
  Fill(NULL, 0xF800);
  RECT corner = {799, 599, 800, 600};
  Fill(&corner, 0x001F);
  const int expected[][2] = {{800, 600}, {1024, 768}, {800, 600}};
  for (const auto& size : expected) {
    SwitchWithAltEnter();
    Show();
    int w = 0, h = 0;
    ASSERT_TRUE(TestWindowSize(Window, &w, &h));
    EXPECT_EQ(w, size[0]);
    EXPECT_EQ(h, size[1]);
    ExpectWindowPixel(0, 0, 255, 0, 0);
    ExpectWindowPixel(w - 1, h - 1, 0, 0, 255);
  }
}

// A run of frames, each changing a little of the screen as a game's frames do, drawn on the
// screen surface and copied whole onto the primary, or drawn onto the primary itself: after
// each, every window pixel shows the nearest pixel of what the primary holds, scaled in the
// full screen and one to one in a window. The expected picture is kept here, pixel by pixel.
TEST_F(Present, FramesThatChangeLittleShowEveryChangeAndKeepTheRest) {
  Start(16);
  std::vector<WORD> onScreen(800 * 600), onPrimary;
  auto write = [&](IDirectDrawSurface7* s, std::vector<WORD>* model, int x, int y, WORD v) {
    DDSURFACEDESC2 desc;
    memset(&desc, 0, sizeof desc);
    desc.dwSize = sizeof desc;
    RECT one = {x, y, x + 1, y + 1};
    ASSERT_EQ(s->Lock(&one, &desc, DDLOCK_WAIT, NULL), DD_OK);
    *static_cast<WORD*>(desc.lpSurface) = v;
    ASSERT_EQ(s->Unlock(&one), DD_OK);
    (*model)[(size_t)y * 800 + x] = v;
  };
  auto fill = [&](IDirectDrawSurface7* s, std::vector<WORD>* model, RECT r, WORD v) {
    ASSERT_EQ(ColourFill(s, &r, v), DD_OK);
    for (int y = r.top; y < r.bottom; y++)
      for (int x = r.left; x < r.right; x++) (*model)[(size_t)y * 800 + x] = v;
  };
  auto show = [&] {
    Show();
    onPrimary = onScreen;
  };
  auto expectWindow = [&](const char* step) {
    int w = 0, h = 0;
    ASSERT_TRUE(TestWindowSize(Window, &w, &h));
    int sw = w, sh = w * 3 / 4;
    if (sh > h) sh = h, sw = h * 4 / 3;
    int x0 = (w - sw) / 2, y0 = (h - sh) / 2, wrong = 0;
    for (int y = y0; y < y0 + sh && wrong < 5; y++)
      for (int x = x0; x < x0 + sw && wrong < 5; x++) {
        BYTE r = 0, g = 0, b = 0;
        ASSERT_TRUE(TestWindowPixel(Window, x, y, &r, &g, &b));
        WORD p = onPrimary[(size_t)((y - y0) * 600 / sh) * 800 + (x - x0) * 800 / sw];
        if (r >> 3 != p >> 11 || g >> 2 != ((p >> 5) & 63) || b >> 3 != (p & 31)) {
          ADD_FAILURE() << step << ": window pixel " << x << "," << y << " (" << w << "x" << h << ") is " << (int)r
                        << "," << (int)g << "," << (int)b << ", not 5-6-5 " << std::hex << p << std::dec;
          wrong++;
        }
      }
  };
  // A pattern first, shown whole.
  for (int band = 0; band < 600; band += 40) fill(screen, &onScreen, RECT{0, band, 800, band + 20}, 0x39E7);
  show();
  expectWindow("first frame");
  for (int pass = 0; pass < 2; pass++) {
    SCOPED_TRACE(pass == 0 ? "full screen" : "in a window");
    // Pixels on both sides of tile edges and in the last row and column.
    for (int p : {0, 15, 16, 63, 64, 799}) write(screen, &onScreen, p, p < 600 ? p : 599, (WORD)(0x1234 + p));
    show();
    expectWindow("single pixels");
    // A line across many tiles, then the same line gone again.
    fill(screen, &onScreen, RECT{5, 301, 797, 303}, 0xF81F);
    show();
    expectWindow("a line");
    fill(screen, &onScreen, RECT{5, 301, 797, 303}, 0);
    show();
    expectWindow("the line gone");
    // Straight onto the primary: a fill, then a copy of part of the screen to an odd place.
    onScreen = onPrimary;
    fill(primary, &onPrimary, RECT{790, 590, 800, 600}, 0x07E0);
    expectWindow("a fill on the primary");
    RECT part = {0, 0, 70, 33};
    ASSERT_EQ(primary->BltFast(333, 251, screen, &part, DDBLTFAST_WAIT), DD_OK);
    for (int y = 0; y < 33; y++)
      for (int x = 0; x < 70; x++) onPrimary[(size_t)(251 + y) * 800 + 333 + x] = onScreen[(size_t)y * 800 + x];
    expectWindow("part of the screen copied onto the primary");
    // The whole screen again: the primary's own changes are undone.
    show();
    expectWindow("the screen again");
    if (pass == 0) {  // Alt+Enter: into a window
      SwitchWithAltEnter();
      show();
      expectWindow("the first frame in a window");
    }
  }
}

// The program's waits ready the window's pixels (HostPrepareScreens): before the first
// picture, between pictures and after Alt+Enter gave the window new pixels. What the window
// shows stays as drawn, and a frame that changes little still finds the rest kept.
TEST_F(Present, ReadyingTheWindowsPixelsWhileWaitingLeavesThemAsShown) {
  Start(16);
  auto expectPicture = [&](const char* step, int redBandTop) {
    int w = 0, h = 0;
    ASSERT_TRUE(TestWindowSize(Window, &w, &h));
    int sw = w, sh = w * 3 / 4;
    if (sh > h) sh = h, sw = h * 4 / 3;
    int x0 = (w - sw) / 2, y0 = (h - sh) / 2;
    for (int sy : {0, 150, 299, redBandTop, redBandTop + 9, 450, 599})
      for (int sx : {0, 63, 64, 400, 799}) {
        bool red = sy >= redBandTop && sy < redBandTop + 10;
        BYTE r = 1, g = 1, b = 1;
        int x = x0 + (sx * sw + sw / 2) / 800, y = y0 + (sy * sh + sh / 2) / 600;
        ASSERT_TRUE(TestWindowPixel(Window, x, y, &r, &g, &b));
        EXPECT_EQ(r, red ? 255 : 0) << step << ": " << sx << "," << sy;
        EXPECT_EQ(b, red ? 0 : 255) << step << ": " << sx << "," << sy;
      }
  };
  // The red band, ten rows high, drawn at top (the last one cleared) and the screen shown.
  RECT band = {0, 300, 800, 310};
  auto showBandAt = [&](int top) {
    Fill(&band, 0x001F);
    band = RECT{0, top, 800, top + 10};
    Fill(&band, 0xF800);
    Show();
  };
  Fill(NULL, 0x001F);
  showBandAt(300);
  expectPicture("the first picture", 300);
  showBandAt(400);
  expectPicture("the band moved", 400);
  // Pixels readied while they hold what was shown: the next frame shows only the band's
  // tiles, and the rest must still be there.
  HostPrepareScreens();
  showBandAt(200);
  expectPicture("the band moved again", 200);
  HostPrepareScreens();  // readied already: nothing more to do
  showBandAt(100);
  expectPicture("and again", 100);
  // Alt+Enter: into a window, whose pixels are readied before anything is shown in them.
  SwitchWithAltEnter();
  HostPrepareScreens();
  Show();
  expectPicture("in a window", 100);
  showBandAt(500);
  expectPicture("the band moved in a window", 500);
}

// Every window pixel of the picture shows its nearest screen pixel, and nothing else is
// drawn: each screen pixel is different, so a row or column taken from the wrong place, a
// repeated row left out or a conversion slip shows at once. 16 bits (widened in 5-6-5 and
// converted in one pass) and 32 bits (converted, then widened).
class PresentAtDepth : public Present, public ::testing::WithParamInterface<int> {};

TEST_P(PresentAtDepth, EveryWindowPixelShowsItsNearestScreenPixel) {
  const int bits = GetParam();
  Start(bits);
  DDSURFACEDESC2 desc;
  memset(&desc, 0, sizeof desc);
  desc.dwSize = sizeof desc;
  ASSERT_EQ(screen->Lock(NULL, &desc, DDLOCK_WAIT, NULL), DD_OK);
  auto colour = [bits](int x, int y) -> DWORD {
    DWORD n = (DWORD)(x * 601 + y) * 2654435761u;
    return bits == 16 ? (n >> 16) : (n >> 8);
  };
  for (int y = 0; y < 600; y++)
    for (int x = 0; x < 800; x++) {
      BYTE* row = static_cast<BYTE*>(desc.lpSurface) + (size_t)y * desc.lPitch;
      if (bits == 16)
        reinterpret_cast<WORD*>(row)[x] = (WORD)colour(x, y);
      else
        reinterpret_cast<DWORD*>(row)[x] = colour(x, y);
    }
  ASSERT_EQ(screen->Unlock(NULL), DD_OK);
  Show();
  int w = 0, h = 0;
  ASSERT_TRUE(TestWindowSize(Window, &w, &h));
  int sw = w, sh = w * 3 / 4;
  if (sh > h) sh = h, sw = h * 4 / 3;
  int x0 = (w - sw) / 2, y0 = (h - sh) / 2;
  int wrong = 0;
  for (int y = 0; y < h && wrong < 5; y++)
    for (int x = 0; x < w && wrong < 5; x++) {
      BYTE r = 0, g = 0, b = 0, er = 0, eg = 0, eb = 0;
      ASSERT_TRUE(TestWindowPixel(Window, x, y, &r, &g, &b));
      if (x >= x0 && x < x0 + sw && y >= y0 && y < y0 + sh) {
        DWORD p = colour((int)((long long)(x - x0) * 800 / sw), (int)((long long)(y - y0) * 600 / sh));
        if (bits == 16) {
          DWORD r5 = p >> 11, g6 = (p >> 5) & 63, b5 = p & 31;
          er = (BYTE)((r5 << 3) | (r5 >> 2)), eg = (BYTE)((g6 << 2) | (g6 >> 4)), eb = (BYTE)((b5 << 3) | (b5 >> 2));
        } else {
          er = (BYTE)(p >> 16), eg = (BYTE)(p >> 8), eb = (BYTE)p;
        }
      }
      if (r != er || g != eg || b != eb) {
        ADD_FAILURE() << "window pixel " << x << "," << y << " is " << (int)r << "," << (int)g << "," << (int)b
                      << ", not " << (int)er << "," << (int)eg << "," << (int)eb;
        wrong++;
      }
    }
}
INSTANTIATE_TEST_SUITE_P(Bits, PresentAtDepth, ::testing::Values(16, 32),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Bits"; });

}  // namespace
