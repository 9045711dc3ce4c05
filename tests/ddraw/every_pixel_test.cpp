// Whole-picture checks of the fast paths: every pixel of scaled copies and of a widened
// presentation is the one the plain nearest-pixel rule gives, at every code level the
// processor has (plain, SSE2/SSSE3, AVX2).
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "pixels/pixel_rows.h"
#include "layer_helpers.h"
#include "platform.h"
#include "testing/seam.h"

namespace {

const WORD Key = 0xF81F;
const WORD Ground = 0x1234;

// A repeatable pattern, so expected pixels can be computed again without reading the source. The
// unsigned arithmetic wraps by design, and the result is bits 7 to 22 of the sum: Noise(1, 0) is
// 40503 >> 7 = 316.
WORD Noise(int x, int y) { return (WORD)((x * 40503u + y * 2654435761u) >> 7); }

// Holds a surface locked for as long as the object lives. DirectDraw refuses to blit a locked
// surface, so the tests close the scope of a Locked before the next copy.
struct Locked {
  explicit Locked(IDirectDrawSurface7* s) : surface(s) {
    memset(&d, 0, sizeof d);
    // DirectDraw checks dwSize to recognise the structure, so it must be set before Lock.
    d.dwSize = sizeof d;
    EXPECT_EQ(s->Lock(NULL, &d, DDLOCK_WAIT, NULL), DD_OK);
  }
  ~Locked() { surface->Unlock(NULL); }
  // lPitch counts bytes and may exceed the width times two, so the row is found in bytes before
  // the cast to pixels.
  WORD& At(int x, int y) { return reinterpret_cast<WORD*>(static_cast<BYTE*>(d.lpSurface) + y * d.lPitch)[x]; }
  IDirectDrawSurface7* surface;
  DDSURFACEDESC2 d;
};

class EveryPixel : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // The parameter caps the code level used by the row routines, from 0 for plain code up to 2.
    TestLimitPixelRowCode(GetParam());
    ASSERT_EQ(DirectDrawCreateEx(NULL, (void**)&dd, IID_IDirectDraw7, NULL), DD_OK);
  }
  void TearDown() override {
    // Surfaces go before the DirectDraw object that made them.
    for (IDirectDrawSurface7* s : made) s->Release();
    if (dd) dd->Release();
    // Lifts the cap again so that it does not carry over into later tests.
    TestLimitPixelRowCode(2);
  }
  void Mode(HWND window) {
    // The exclusive level comes first because DirectDraw ties changing the display mode to it.
    ASSERT_EQ(dd->SetCooperativeLevel(window, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE), DD_OK);
    ASSERT_EQ(dd->SetDisplayMode(800, 600, 16, 0, 0), DD_OK);
  }
  IDirectDrawSurface7* Make(int w, int h) {
    IDirectDrawSurface7* s = CreatePlainSurface(dd, w, h, DDSCAPS_SYSTEMMEMORY);
    // The list owns the reference; TearDown releases it.
    made.push_back(s);
    return s;
  }
  IDirectDraw7* dd = NULL;
  std::vector<IDirectDrawSurface7*> made;
};
INSTANTIATE_TEST_SUITE_P(CodeLevels, EveryPixel, testing::Values(0, 1, 2));

TEST_P(EveryPixel, ScaledCopiesTakeTheNearestPixel) {
  Mode(NULL);
  const int SourceW = 40, SourceH = 30;
  IDirectDrawSurface7* source = Make(SourceW, SourceH);
  IDirectDrawSurface7* dest = Make(240, 120);
  {
    Locked s(source);
    // Key lies on every fifth diagonal, so keyed and plain copies of the same rectangle give
    // different pictures.
    for (int y = 0; y < SourceH; y++)
      for (int x = 0; x < SourceW; x++) s.At(x, y) = (x + y) % 5 == 0 ? Key : Noise(x, y);
  }
  DDCOLORKEY key = {Key, Key};
  ASSERT_EQ(source->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
  struct Case {
    RECT d, s;
  };
  const Case cases[] = {
      {{3, 2, 103, 63}, {1, 1, 38, 29}},     // widened both ways
      {{0, 0, 80, 60}, {0, 0, 40, 30}},      // doubled
      {{5, 7, 237, 19}, {2, 3, 40, 30}},     // widened across, narrowed down
      {{10, 10, 27, 23}, {0, 0, 40, 30}},    // narrowed
      {{0, 0, 240, 120}, {39, 29, 40, 30}},  // one pixel over everything
  };
  for (const Case& c : cases) {
    for (bool keyed : {false, true}) {
      // A fresh ground for each copy: pixels outside the rectangle, and those skipped by the key,
      // must still show it.
      ASSERT_EQ(ColourFill(dest, NULL, Ground), DD_OK);
      RECT d = c.d, s = c.s;
      ASSERT_EQ(dest->Blt(&d, source, &s, DDBLT_WAIT | (keyed ? DDBLT_KEYSRC : 0), NULL), DD_OK);
      std::vector<WORD> sheet;
      {
        Locked l(source);
        for (int y = 0; y < SourceH; y++)
          for (int x = 0; x < SourceW; x++) sheet.push_back(l.At(x, y));
      }
      Locked out(dest);
      int dw = d.right - d.left, dh = d.bottom - d.top, sw = s.right - s.left, sh = s.bottom - s.top;
      for (int y = 0; y < 120; y++) {
        for (int x = 0; x < 240; x++) {
          WORD expected = Ground;
          if (x >= d.left && x < d.right && y >= d.top && y < d.bottom) {
            // Rounds down from the left edge. In the first case x = 102 gives 1 + 99 * 37 / 100 =
            // 37, the last column inside the source rectangle, so the right edge is never read.
            int sx = s.left + (int)((long long)(x - d.left) * sw / dw);
            int sy = s.top + (int)((long long)(y - d.top) * sh / dh);
            WORD v = sheet[(size_t)sy * SourceW + sx];
            if (!keyed || v != Key) expected = v;
          }
          ASSERT_EQ(expected, out.At(x, y)) << "case " << (&c - cases) << (keyed ? " keyed" : "") << " at " << x
                                            << "," << y;
        }
      }
    }
  }
}

TEST_P(EveryPixel, PresentationWidensEveryPixelIntoTheWindow) {
  HWND const window = TestOpenWindow(1024, 768);
  ASSERT_NE(window, nullptr);
  Mode(window);
  IDirectDrawSurface7* primary = CreatePrimaryChain(dd);
  ASSERT_NE(primary, nullptr);
  made.push_back(primary);
  IDirectDrawSurface7* screen = Make(800, 600);
  {
    Locked s(screen);
    for (int y = 0; y < 600; y++)
      for (int x = 0; x < 800; x++) s.At(x, y) = Noise(x, y);
  }
  RECT whole = {0, 0, 800, 600};
  ASSERT_EQ(primary->BltFast(0, 0, screen, &whole, DDBLTFAST_WAIT), DD_OK);
  int w = 0, h = 0;
  // The real size is asked for, since the window may not have got the 1024 by 768 requested.
  ASSERT_TRUE(TestWindowSize(window, &w, &h));
  // The largest 4:3 picture that fits, centred. 1024 by 768 is filled completely; 1024 by 700
  // would give 933 by 700 with x0 = 45.
  int sw = w, sh = w * 3 / 4;
  if (sh > h) sh = h, sw = h * 4 / 3;
  int x0 = (w - sw) / 2, y0 = (h - sh) / 2;
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w; x++) {
      // Outside the picture black is expected. The read values start at 1, so a pixel that was
      // never filled in cannot pass as black.
      BYTE r = 1, g = 1, b = 1, er = 0, eg = 0, eb = 0;
      ASSERT_TRUE(TestWindowPixel(window, x, y, &r, &g, &b));
      if (x >= x0 && x < x0 + sw && y >= y0 && y < y0 + sh) {
        WORD p = Noise((int)((long long)(x - x0) * 800 / sw), (int)((long long)(y - y0) * 600 / sh));
        // Widens 5 and 6 bits to 8 by repeating the top bits at the bottom, so full intensity
        // stays full: 31 becomes 255 and 16 becomes 132.
        int r5 = p >> 11, g6 = (p >> 5) & 63, b5 = p & 31;
        er = (BYTE)((r5 << 3) | (r5 >> 2)), eg = (BYTE)((g6 << 2) | (g6 >> 4)), eb = (BYTE)((b5 << 3) | (b5 >> 2));
      }
      ASSERT_TRUE(r == er && g == eg && b == eb) << x << "," << y;
    }
  }
  // The surfaces are released before their window closes, and the list is emptied so that TearDown
  // does not release them a second time.
  for (IDirectDrawSurface7* s : made) s->Release();
  made.clear();
  TestCloseWindow(window);
}

}  // namespace
