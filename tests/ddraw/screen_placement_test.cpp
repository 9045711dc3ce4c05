// Where the screen lies in its window by the player's scaling, and the window's pixels that
// result: the placement's table, and a 320 by 240 screen presented under each VORNEL_SCALE.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "host/host_screen.h"
#include "layer_helpers.h"
#include "testing/seam.h"
#include "platform.h"

namespace {

// Checks the screen's place in its window in two ways. A table calls HostPlaceScreen directly and
// compares the result with places worked out by hand. A second set goes through the whole path: it
// sets VORNEL_SCALE, opens a window, draws a pattern on an off-screen surface, copies it to the
// primary and reads back the window's pixels. The same place is then used in reverse, by moving
// the mouse in the window and reading the position in screen pixels. The expected place is
// computed again in the test, so an error in HostPlaceScreen cannot hide itself.
struct PlacementCase {
  HostScaling scaling;
  int windowWidth, windowHeight, screenWidth, screenHeight;
  HostPlacement expected;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlacementCase; without it a failing case is printed as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) {
  *out << c.scaling << ": " << c.screenWidth << "x" << c.screenHeight << " in " << c.windowWidth << "x"
       << c.windowHeight;
}

class Placements : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placements, LieWhereTheScalingPutsThem) {
  const PlacementCase& c = GetParam();
  HostPlacement p = HostPlaceScreen(c.scaling, c.windowWidth, c.windowHeight, c.screenWidth, c.screenHeight);
  EXPECT_EQ(p.x, c.expected.x);
  EXPECT_EQ(p.y, c.expected.y);
  EXPECT_EQ(p.width, c.expected.width);
  EXPECT_EQ(p.height, c.expected.height);
}

// Whole multiples round down and the margin is halved: 1024/320 and 768/240 both give 3, so the
// screen is 960 by 720 at (64/2, 48/2) = (32, 24). The aspect case in 1000 by 500 is limited by
// height: 500*800/600 = 666, and (1000-666)/2 = 167. The last three rows fix the degenerate input:
// a screen without width gives an empty place, and a negative window width counts as 0 while the
// height stays 768.
INSTANTIATE_TEST_SUITE_P(
    Screen, Placements,
    testing::Values(PlacementCase{HOST_SCALE_ASPECT, 1024, 768, 320, 240, {0, 0, 1024, 768}},
                    PlacementCase{HOST_SCALE_INTEGER, 1024, 768, 320, 240, {32, 24, 960, 720}},
                    PlacementCase{HOST_SCALE_STRETCH, 1024, 768, 320, 200, {0, 0, 1024, 768}},
                    PlacementCase{HOST_SCALE_ASPECT, 1024, 768, 320, 200, {0, 64, 1024, 640}},
                    PlacementCase{HOST_SCALE_INTEGER, 1920, 1080, 320, 240, {320, 60, 1280, 960}},
                    PlacementCase{HOST_SCALE_ASPECT, 1920, 1080, 320, 240, {240, 0, 1440, 1080}},
                    PlacementCase{HOST_SCALE_INTEGER, 1024, 768, 800, 600, {112, 84, 800, 600}},
                    PlacementCase{HOST_SCALE_ASPECT, 1000, 500, 800, 600, {167, 0, 666, 500}},
                    // Too small a window for even one whole multiple: shrunk as the aspect does.
                    PlacementCase{HOST_SCALE_INTEGER, 640, 480, 800, 600, {0, 0, 640, 480}},
                    PlacementCase{HOST_SCALE_INTEGER, 1920, 1080, 1920, 1080, {0, 0, 1920, 1080}},
                    PlacementCase{HOST_SCALE_STRETCH, 1024, 768, 0, 600, {0, 0, 0, 0}},
                    PlacementCase{HOST_SCALE_INTEGER, 0, 0, 320, 240, {0, 0, 0, 0}},
                    PlacementCase{HOST_SCALE_STRETCH, -5, 768, 320, 240, {0, 0, 0, 768}}));

// Names match in full and by case, so a capital or a trailing space is enough to miss. Whatever
// does not match, NULL included, falls back to the aspect scaling.
TEST(Screen, ScalingsAreNamedExactly) {
  EXPECT_EQ(HostScalingNamed("integer"), HOST_SCALE_INTEGER);
  EXPECT_EQ(HostScalingNamed("stretch"), HOST_SCALE_STRETCH);
  EXPECT_EQ(HostScalingNamed("aspect"), HOST_SCALE_ASPECT);
  for (const char* other : {"", "Integer", "integer ", "fill", "2"}) EXPECT_EQ(HostScalingNamed(other), HOST_SCALE_ASPECT);
  EXPECT_EQ(HostScalingNamed(NULL), HOST_SCALE_ASPECT);
}

// A 320 by 240 screen whose every pixel differs from its neighbours, presented into the window
// under each scaling; each window pixel must be its screen pixel by nearest neighbour, black
// outside the screen's place.
struct ScaledScreen {
  const char* name;  // VORNEL_SCALE
  HostScaling scaling;
};

void PrintTo(const ScaledScreen& s, std::ostream* out) { *out << s.name; }

class ScaledScreens : public testing::TestWithParam<ScaledScreen> {
 protected:
  // Runs even when an ASSERT has ended the test early, hence the null checks. The surfaces go
  // before their device, and the window last.
  void TearDown() override {
    if (screen) screen->Release();
    if (primary) primary->Release();
    if (dd) dd->Release();
    if (window) TestCloseWindow(window);
    // The environment belongs to the whole process: a value left here would reach the next test
    // that sets none.
    unsetenv("VORNEL_SCALE");
  }
  HWND window = NULL;
  IDirectDraw7* dd = NULL;
  IDirectDrawSurface7* primary = NULL;
  IDirectDrawSurface7* screen = NULL;
};

// A 5-6-5 pixel. A step in x moves red by 7 and blue by 1, a step in y moves green by 5 and blue
// by 1, each wrapping in its field. At (1, 1) that is red 7, green 5, blue 2: 0x38A2.
DWORD PatternAt(int x, int y) { return (DWORD)(((x * 7) & 31) << 11 | ((y * 5) & 63) << 5 | ((x + y) & 31)); }

TEST_P(ScaledScreens, ShowEachScreenPixelWhereTheScalingPutsIt) {
  const ScaledScreen& s = GetParam();
  // Set before the window and the device exist, so that whichever of them reads it finds it. A
  // case without a name leaves the variable alone.
  if (s.name[0] != '\0') setenv("VORNEL_SCALE", s.name, 1);
  window = TestOpenWindow(1024, 768);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(DirectDrawCreateEx(NULL, (void**)&dd, IID_IDirectDraw7, NULL), DD_OK);
  ASSERT_EQ(dd->SetCooperativeLevel(window, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE), DD_OK);
  // The depth must stay 16: the pattern is written as WORDs and decoded below as 5-6-5.
  ASSERT_EQ(dd->SetDisplayMode(320, 240, 16, 0, 0), DD_OK);
  primary = CreatePrimaryChain(dd);
  screen = CreatePlainSurface(dd, 320, 240, DDSCAPS_SYSTEMMEMORY);
  ASSERT_NE(primary, nullptr);
  ASSERT_NE(screen, nullptr);
  DDSURFACEDESC2 desc;
  memset(&desc, 0, sizeof desc);
  desc.dwSize = sizeof desc;
  ASSERT_EQ(screen->Lock(NULL, &desc, DDLOCK_WAIT, NULL), DD_OK);
  // Rows are found by lPitch, which may be more than the 640 bytes of their pixels.
  for (int y = 0; y < 240; y++)
    for (int x = 0; x < 320; x++)
      reinterpret_cast<WORD*>(static_cast<BYTE*>(desc.lpSurface) + (size_t)y * desc.lPitch)[x] = (WORD)PatternAt(x, y);
  ASSERT_EQ(screen->Unlock(NULL), DD_OK);
  RECT whole = {0, 0, 320, 240};
  ASSERT_EQ(primary->BltFast(0, 0, screen, &whole, DDBLTFAST_WAIT), DD_OK);
  int w = 0, h = 0;
  ASSERT_TRUE(TestWindowSize(window, &w, &h));
  // The place each scaling gives, worked out here from what the scaling means.
  int pw = w, ph = h, px = 0, py = 0;
  // In a 1024 by 768 window k is 3. Stretch matches neither branch and keeps the whole window.
  if (s.scaling == HOST_SCALE_INTEGER) {
    int k = std::max(1, std::min(w / 320, h / 240));
    pw = 320 * k, ph = 240 * k;
  } else if (s.scaling == HOST_SCALE_ASPECT) {
    // Compares w/h with 4/3 without dividing. A wider window is limited by its height, otherwise
    // the width decides; 1024 by 768 is exactly 4:3 and is filled.
    if (w * 3 > h * 4) pw = h * 4 / 3;
    else ph = w * 3 / 4;
  }
  px = (w - pw) / 2, py = (h - ph) / 2;
  int wrong = 0;
  // Stops after five wrong pixels, so a misplaced picture does not report hundreds of thousands.
  for (int y = 0; y < h && wrong < 5; y++)
    for (int x = 0; x < w && wrong < 5; x++) {
      // The expected colour starts as black and stays so outside the screen's place.
      BYTE r = 0, g = 0, b = 0, er = 0, eg = 0, eb = 0;
      ASSERT_TRUE(TestWindowPixel(window, x, y, &r, &g, &b));
      if (x >= px && x < px + pw && y >= py && y < py + ph) {
        // Rounds down to the nearest screen pixel: at three times the size, offsets 0 to 2 give
        // column 0 and offset 3 gives 3*320/960 = 1.
        DWORD p = PatternAt((int)((long long)(x - px) * 320 / pw), (int)((long long)(y - py) * 240 / ph));
        DWORD r5 = p >> 11, g6 = (p >> 5) & 63, b5 = p & 31;
        // The top bits are repeated below, so that full intensity stays full: 31 becomes 248 | 7 =
        // 255, and 7 becomes 56 | 1 = 57.
        er = (BYTE)((r5 << 3) | (r5 >> 2)), eg = (BYTE)((g6 << 2) | (g6 >> 4)), eb = (BYTE)((b5 << 3) | (b5 >> 2));
      }
      if (r != er || g != eg || b != eb) {
        ADD_FAILURE() << "window pixel " << x << "," << y << " is " << (int)r << "," << (int)g << "," << (int)b
                      << ", not " << (int)er << "," << (int)eg << "," << (int)eb;
        wrong++;
      }
    }
  // The pointer is reported in screen pixels through the same place: the window's corners of the
  // screen's place are the screen's corners.
  TestInjectMouseMove(window, px, py);
  // The last pixel inside the place, not one past it: at three times the size 959*320/960 = 319
  // and 719*240/720 = 239.
  TestInjectMouseMove(window, px + pw - 1, py + ph - 1);
  MSG m;
  std::vector<std::pair<int, int>> moves;
  while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE))
    if (m.message == WM_MOUSEMOVE) moves.push_back({(short)LOWORD(m.lParam), (short)HIWORD(m.lParam)});
  // Calling back() on an empty vector is undefined, so the test must end here if no move arrived.
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), std::make_pair(319, 239));
}

INSTANTIATE_TEST_SUITE_P(Screen, ScaledScreens,
                         testing::Values(ScaledScreen{"", HOST_SCALE_ASPECT}, ScaledScreen{"aspect", HOST_SCALE_ASPECT},
                                         ScaledScreen{"integer", HOST_SCALE_INTEGER},
                                         ScaledScreen{"stretch", HOST_SCALE_STRETCH},
                                         ScaledScreen{"nonsense", HOST_SCALE_ASPECT}),
                         [](const testing::TestParamInfo<ScaledScreen>& info) {
                           // Googletest refuses an empty test name, so the case without one needs
                           // a word of its own.
                           return std::string(info.param.name[0] ? info.param.name : "unset");
                         });

}  // namespace
