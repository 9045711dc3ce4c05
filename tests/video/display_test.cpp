/*
 * Checks how the display is set up, changed, restored and released against a test double of
 * DirectDraw that can refuse a named call, lose a surface, run out of video memory and record
 * calls and message boxes. Most tests arm such a condition first, then call InitDirectDraw or
 * SetScreenMode, and read the result from the shared globals (pScreen, ColorKey, ScreenBits and
 * the like) and from the device's own report. InitDirectDraw announces a failure in a message box,
 * while SetScreenMode fails quietly and keeps the mode it had. The order matters: a failure, a
 * memory limit or the palette file must be in place before the call it is meant to affect.
 */
#include "video_fixture.h"

namespace {

// Start of the text in every set-up failure box; the name of the failed step follows it directly.
// The bytes are written as escapes, so they do not depend on the encoding of the source.
const char* const Aborted = "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xEF\xF0\xE5\xF0\xE2\xE0\xED\xE0\n\xCE\xF8\xE8\xE1\xEA\xE0 \xE2 ";

// Gives the texts in the order the boxes appeared. A wrong caption fails the calling test but does
// not stop it, so the texts are still compared.
std::vector<std::string> BoxTexts() {
  std::vector<std::string> texts;
  for (const MessageBoxRecord& box : TestMessageBoxes()) {
    EXPECT_EQ(box.caption, "Brevok");
    texts.push_back(box.text);
  }
  return texts;
}

TEST_F(VideoTest, SetUpMakesTheMainSurfacesAtSixteenBits) {
  ASSERT_TRUE(InitDirectDraw(NULL, 16));
  EXPECT_NE(pDirectDraw, nullptr);
  EXPECT_NE(pPrimary, nullptr);
  EXPECT_NE(pBackBuffer, nullptr);
  EXPECT_NE(pScreen, nullptr);
  EXPECT_NE(pProbe, nullptr);
  EXPECT_EQ(pPalette, nullptr);
  EXPECT_EQ(ScreenBits, 16);
  // Full red and blue without green in 5-6-5: 31 << 11 is 0xF800, plus 31 gives 0xF81F. The 32-bit
  // key 0xFF00FF is the same colour.
  EXPECT_EQ(ColorKey, 0xF81Fu);
  int w, h, bits;
  TestDisplayMode(&w, &h, &bits);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_EQ(bits, 16);
  // The four bytes are joined with OR, so the result is 0 only if each of them is 0: a 16-bit
  // display leaves the whole table black.
  for (const PALETTEENTRY& e : PaletteEntries) EXPECT_EQ(e.peRed | e.peGreen | e.peBlue | e.peFlags, 0);
  EXPECT_TRUE(TestMessageBoxes().empty());
}

TEST_F(VideoTest, UnsupportedDepthsFallBackToSixteen) {
  for (int depth : {24, 0, 15}) {
    ASSERT_TRUE(InitDirectDraw(NULL, depth));
    EXPECT_EQ(ScreenBits, 16);
    EXPECT_EQ(ColorKey, 0xF81Fu);
    // Each round must begin without a display, or the next InitDirectDraw would run on top of the
    // last one.
    ReleaseDirectDraw();
  }
  ASSERT_TRUE(InitDirectDraw(NULL, 32));
  EXPECT_EQ(ColorKey, 0xFF00FFu);
}

TEST_F(VideoTest, EightBitsLoadsThePaletteAndAttachesIt) {
  WritePalette();
  ASSERT_TRUE(InitDirectDraw(NULL, 8));
  // At 8 bits the key is an index into the palette, not a colour: 0xFE is entry 254, checked
  // below.
  EXPECT_EQ(ColorKey, 0xFEu);
  ASSERT_NE(pPalette, nullptr);
  EXPECT_EQ(TestSurfacePalette(pPrimary), pPalette);
  EXPECT_EQ(PaletteEntries[10].peRed, 10);
  EXPECT_EQ(PaletteEntries[10].peGreen, 245);
  EXPECT_EQ(PaletteEntries[10].peBlue, 5);
  EXPECT_EQ(PaletteEntries[254].peGreen, 0);
  EXPECT_EQ(PaletteEntries[10].peFlags, 0);
}

struct SetUpFailure {
  const char* call;
  // Calls of that name let through before the one that fails: 2 makes the third CreateSurface
  // fail.
  int skip;
  int depth;
  // The step named in the box. It can cover several calls: four of the rows below end in
  // CreateMainSurfaces.
  const char* step;
};

class SetUpFailures : public VideoTest, public ::testing::WithParamInterface<SetUpFailure> {};

// Each failing step is named through FatalError, and what was made is released.
TEST_P(SetUpFailures, AreNamedAndReleased) {
  const SetUpFailure& f = GetParam();
  // Without the file, set-up would stop before it reached CreatePalette, and the row would pass
  // without testing that call.
  if (f.depth == 8) WritePalette();
  TestFailCall(f.call, DDERR_GENERIC, f.skip);
  EXPECT_FALSE(InitDirectDraw(NULL, f.depth));
  // Comparing whole vectors also demands exactly one box, so a failure may not be reported again
  // by an outer step.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{std::string(Aborted) + f.step});
  // pBackBuffer is left out of these checks because ReleaseDirectDraw does not clear it.
  EXPECT_EQ(pDirectDraw, nullptr);
  EXPECT_EQ(pPrimary, nullptr);
  EXPECT_EQ(pScreen, nullptr);
  EXPECT_EQ(pProbe, nullptr);
  EXPECT_EQ(pPalette, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Steps, SetUpFailures,
                         ::testing::Values(
                             SetUpFailure{"DirectDrawCreateEx", 0, 16, "DirectDrawCreate"},
                             SetUpFailure{"IDirectDraw7::SetCooperativeLevel", 0, 16, "SetCooperativeLevel"},
                             SetUpFailure{"IDirectDraw7::SetDisplayMode", 0, 16, "SetDisplayMode"},
                             SetUpFailure{"IDirectDraw7::CreateSurface", 0, 16, "CreateMainSurfaces"},
                             SetUpFailure{"IDirectDrawSurface7::GetAttachedSurface", 0, 16, "CreateMainSurfaces"},
                             SetUpFailure{"IDirectDraw7::CreateSurface", 1, 16, "CreateMainSurfaces"},
                             SetUpFailure{"IDirectDraw7::CreateSurface", 2, 16, "CreateMainSurfaces"},
                             SetUpFailure{"IDirectDraw7::CreatePalette", 0, 8, "CreateDirectDrawPalette"}),
                         [](const ::testing::TestParamInfo<SetUpFailure>& info) {
                           std::string call = info.param.call;  // named by the method alone
                           // Test names may hold no colons and must differ, so the skip count is
                           // added: "IDirectDraw7::CreateSurface" with 1 becomes "CreateSurface1".
                           // For "DirectDrawCreateEx" rfind finds nothing and gives npos; npos + 1
                           // wraps to 0, which keeps the whole name.
                           return call.substr(call.rfind(':') + 1) + std::to_string(info.param.skip);
                         });

TEST_F(VideoTest, EightBitsWithoutThePaletteFileFailsAfterTheSurfaces) {
  TestRecordCalls();
  EXPECT_FALSE(InitDirectDraw(NULL, 8));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{std::string(Aborted) + "CreateDirectDrawPalette"});
  // CreatePalette is among the names looked for but not in the expected list: the missing file
  // ends the step before the device is asked for a palette. The list also fixes the order, with
  // the attached surface fetched right after the first surface is made.
  EXPECT_EQ(TestCallsAmong({"IDirectDraw7::SetDisplayMode", "IDirectDraw7::CreateSurface",
                            "IDirectDrawSurface7::GetAttachedSurface", "IDirectDraw7::CreatePalette"}),
            (std::vector<std::string>{"IDirectDraw7::SetDisplayMode", "IDirectDraw7::CreateSurface",
                                      "IDirectDrawSurface7::GetAttachedSurface", "IDirectDraw7::CreateSurface",
                                      "IDirectDraw7::CreateSurface"}));
}

// InitDirectDraw sets the depth and key before it asks for the mode and does not put them back on
// failure. SetScreenMode differs: RefusedModes expects the old values there.
TEST_F(VideoTest, ModeRefusedLeavesDepthAndKeySet) {
  TestFailCall("IDirectDraw7::SetDisplayMode", DDERR_UNSUPPORTED);
  EXPECT_FALSE(InitDirectDraw(NULL, 32));
  EXPECT_EQ(ScreenBits, 32);
  EXPECT_EQ(ColorKey, 0xFF00FFu);
}

TEST_F(VideoTest, MemoryPolicies) {
  ASSERT_TRUE(InitDirectDraw(NULL, 16));
  DDSURFACEDESC2 d;
  // Only the two memory bits are kept, so the comparisons below demand one of them and not the
  // other. dwSize must be filled in before GetSurfaceDesc is called.
  auto caps = [&](IDirectDrawSurface7* s) {
    memset(&d, 0, sizeof d);
    d.dwSize = sizeof d;
    EXPECT_EQ(s->GetSurfaceDesc(&d), DD_OK);
    return d.ddsCaps.dwCaps & (DDSCAPS_VIDEOMEMORY | DDSCAPS_SYSTEMMEMORY);
  };
  EXPECT_EQ(caps(pScreen), (DWORD)DDSCAPS_VIDEOMEMORY);
  // With the limit equal to what is already in use, even a 32 by 32 surface no longer fits in
  // video memory. Policy 3 then turns to system memory, 2 gives up, and 1 asks for system memory
  // from the start.
  TestSetVideoMemory(TestVideoMemoryUsed());  // no room left
  SurfaceMemory = 3;
  IDirectDrawSurface7* fallback = CreateOffscreenSurface(32, 32);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(caps(fallback), (DWORD)DDSCAPS_SYSTEMMEMORY);
  SurfaceMemory = 2;
  EXPECT_EQ(CreateOffscreenSurface(32, 32), nullptr);
  SurfaceMemory = 1;
  IDirectDrawSurface7* system = CreateOffscreenSurface(32, 32);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(caps(system), (DWORD)DDSCAPS_SYSTEMMEMORY);
  // Values outside 1 to 3 name no memory at all, so no surface is made; there is no default
  // policy.
  for (int policy : {0, 4, -1}) {
    SurfaceMemory = policy;
    EXPECT_EQ(CreateOffscreenSurface(32, 32), nullptr);
  }
  fallback->Release();
  system->Release();
}

TEST_F(VideoTest, PolicyTwoWithoutVideoMemoryCannotMakeTheScreen) {
  SurfaceMemory = 2;
  // The screen alone needs 800 * 600 * 2 = 960000 bytes at 16 bits, far above this limit, and
  // policy 2 allows no other memory.
  TestSetVideoMemory(100000);
  EXPECT_FALSE(InitDirectDraw(NULL, 16));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{std::string(Aborted) + "CreateMainSurfaces"});
}

TEST_F(VideoTest, PolicyThreeWithoutVideoMemoryFallsBack) {
  TestSetVideoMemory(100000);
  EXPECT_TRUE(InitDirectDraw(NULL, 16));
  EXPECT_TRUE(TestMessageBoxes().empty());
}

// The primary's state decides for all surfaces. While it is intact the call returns true without
// checking the rest, so true does not promise that pScreen is usable; once the primary is lost,
// both are restored.
TEST_F(VideoTest, RestoreSurfaces) {
  EXPECT_FALSE(RestoreSurfaces());  // no primary yet
  StartDisplay(16);
  TestLoseSurface(pScreen);
  EXPECT_TRUE(RestoreSurfaces());  // the primary is fine: nothing is looked at
  EXPECT_EQ(pScreen->IsLost(), DDERR_SURFACELOST);
  TestLoseSurface(pPrimary);
  EXPECT_TRUE(RestoreSurfaces());
  EXPECT_EQ(pPrimary->IsLost(), DD_OK);
  EXPECT_EQ(pScreen->IsLost(), DD_OK);
}

TEST_F(VideoTest, LockSurfaceRestoresALostSurface) {
  StartDisplay(16);
  TestLoseSurface(pScreen);
  // The first lock meets a lost surface, so a pointer here means that LockSurface restored it and
  // locked again. Each successful lock needs its UnlockSurface.
  void* pixels = LockSurface(pScreen);
  EXPECT_NE(pixels, nullptr);
  UnlockSurface(pScreen);
}

TEST_F(VideoTest, LockSurfaceGivesUpOnASurfaceThatStaysLost) {
  StartDisplay(16);
  TestLoseSurface(pScreen);
  TestFailCall("IDirectDrawSurface7::Restore", DDERR_GENERIC);
  TestRecordCalls();
  EXPECT_EQ(LockSurface(pScreen), nullptr);
  size_t restores = TestCallsAmong({"IDirectDrawSurface7::Restore"}).size();
  // At least one restore must be tried, but the number of tries must be bounded: a surface that
  // can never be restored would otherwise hang the program in the lock.
  EXPECT_GT(restores, 0u);
  EXPECT_LT(restores, 100u);
  // The -1 values show that a failed call leaves the caller's variables alone.
  int pitch = -1, height = -1;
  EXPECT_FALSE(GetSurfacePitch(pScreen, pitch, height));
  EXPECT_EQ(pitch, -1);
  EXPECT_FALSE(ClearSurface(pScreen));
}

// An empty surface (a sheet whose load failed) is nothing to do for the surface services:
// each gives its failure result and touches nothing.
TEST_F(VideoTest, SurfaceServicesOnAnEmptySurfaceFail) {
  StartDisplay(16);
  TestRecordCalls();
  EXPECT_FALSE(SetSurfaceColorKey(NULL));
  EXPECT_FALSE(ClearSurface(NULL));
  EXPECT_EQ(LockSurface(NULL), nullptr);
  UnlockSurface(NULL);
  int pitch = -1, height = -1;
  EXPECT_FALSE(GetSurfacePitch(NULL, pitch, height));
  EXPECT_EQ(pitch, -1);
  EXPECT_EQ(height, -1);
  // UnlockSurface has no result to check, so the empty record is its proof: NULL is caught before
  // any surface method is called.
  EXPECT_TRUE(TestCallsAmong({"IDirectDrawSurface7::Lock", "IDirectDrawSurface7::Unlock",
                              "IDirectDrawSurface7::SetColorKey", "IDirectDrawSurface7::Restore"})
                  .empty());
}

TEST_F(VideoTest, ClearSurfaceZeroesAndPitchIsPadded) {
  StartDisplay(16);
  IDirectDrawSurface7* s = CreateOffscreenSurface(3, 5);
  ASSERT_NE(s, nullptr);
  // Filled with ones first, so that the zero at (2, 4), the last pixel of the 3 by 5 surface, can
  // only come from ClearSurface.
  FillSurface(s, 0xFFFF);
  EXPECT_TRUE(ClearSurface(s));
  EXPECT_EQ(SurfacePixel(s, 2, 4), 0u);
  int pitch = 0, height = 0;
  EXPECT_TRUE(GetSurfacePitch(s, pitch, height));
  // Three 16-bit pixels take 6 bytes and the pitch is larger, so code that walks the rows must
  // step by the pitch and not by the width.
  EXPECT_GT(pitch, 3 * 2);
  EXPECT_EQ(height, 5);
  s->Release();
}

TEST_F(VideoTest, PresentFrameCopiesOnlyWhileActive) {
  StartDisplay(16);
  FillSurface(pScreen, 0x1234);
  AppActive = 0;
  PresentFrame();
  // The last pixel of the 800 by 600 screen still holds 0, so nothing was copied while AppActive
  // was 0; the same pixel changes after the second call.
  EXPECT_EQ(SurfacePixel(pPrimary, 799, 599), 0u);
  AppActive = 1;
  PresentFrame();
  EXPECT_EQ(SurfacePixel(pPrimary, 799, 599), 0x1234u);
}

TEST_F(VideoTest, ReleaseTwiceOrBeforeSetUpDoesNothing) {
  ReleaseDirectDraw();
  StartDisplay(16);
  // Kept for comparison only; after the release the pointer must not be used to reach a surface.
  IDirectDrawSurface7* back = pBackBuffer;
  ReleaseDirectDraw();
  EXPECT_EQ(pDirectDraw, nullptr);
  EXPECT_EQ(pPrimary, nullptr);
  EXPECT_EQ(pScreen, nullptr);
  EXPECT_EQ(pProbe, nullptr);
  EXPECT_EQ(pBackBuffer, back);  // neither released nor cleared
  ReleaseDirectDraw();
}

// The size and depth a surface reports of itself.
void SurfaceSize(IDirectDrawSurface7* s, int* width, int* height, int* bits) {
  DDSURFACEDESC2 d;
  memset(&d, 0, sizeof d);
  d.dwSize = sizeof d;
  // A fatal assertion needs a void function, hence the results through pointers. It leaves only
  // this helper: the test goes on with the old values in its variables.
  ASSERT_EQ(s->GetSurfaceDesc(&d), DD_OK);
  *width = (int)d.dwWidth;
  *height = (int)d.dwHeight;
  *bits = (int)d.ddpfPixelFormat.dwRGBBitCount;
}

struct Mode {
  int width, height, bits;
  // The ColorKey expected at this depth.
  DWORD key;
};

// GoogleTest finds this by its name and prints a failing case as 320x240x16 instead of its raw
// bytes.
void PrintTo(const Mode& m, std::ostream* out) { *out << m.width << "x" << m.height << "x" << m.bits; }

class ScreenModes : public VideoTest, public ::testing::WithParamInterface<Mode> {};

// The display is set up afresh: the device's mode, the screen surface, the settings and the
// key all follow, and drawing, the sprite clip and the screenshot use the new size.
TEST_P(ScreenModes, AreSetUpAfresh) {
  const Mode& m = GetParam();
  // Only the 8-bit rows need the file, but it must exist before SetScreenMode is called.
  WritePalette();
  StartDisplay(16);
  ASSERT_TRUE(SetScreenMode(m.width, m.height, m.bits));
  EXPECT_EQ(ScreenWidth, m.width);
  EXPECT_EQ(ScreenHeight, m.height);
  EXPECT_EQ(ScreenBits, m.bits);
  EXPECT_EQ(ColorKey, m.key);
  int w, h, bits;
  TestDisplayMode(&w, &h, &bits);
  EXPECT_EQ(w, m.width);
  EXPECT_EQ(h, m.height);
  EXPECT_EQ(bits, m.bits);
  ASSERT_NE(pScreen, nullptr);
  ASSERT_NE(pPrimary, nullptr);
  ASSERT_NE(pProbe, nullptr);
  SurfaceSize(pScreen, &w, &h, &bits);
  EXPECT_EQ(w, m.width);
  EXPECT_EQ(h, m.height);
  EXPECT_EQ(bits, m.bits);
  SurfaceSize(pPrimary, &w, &h, &bits);
  EXPECT_EQ(w, m.width);
  EXPECT_EQ(h, m.height);
  // The palette exists exactly when the mode has 8 bits.
  EXPECT_EQ(m.bits == 8, pPalette != nullptr);
  if (m.bits == 8) {
    EXPECT_EQ(TestSurfacePalette(pPrimary), pPalette);
  }
  // A sprite at the far corner is cut at the new edges.
  FillSurface(pScreen, 0);
  IDirectDrawSurface7* sheet = CreateOffscreenSurface(8, 8);
  ASSERT_NE(sheet, nullptr);
  FillSurface(sheet, 5);
  // At 320 by 240 the sprite starts at (316, 236), so only its first 4 columns and rows fit: pixel
  // (319, 239) shows it and (315, 239) stays 0. A clip still set to 800 by 600 would let it run
  // off a smaller screen, or hide it on a larger one. The colour 5 equals none of the keys, so it
  // is not taken as transparent.
  PutSprite(m.width - 4, m.height - 4, 0, 0, 8, 8, sheet);
  EXPECT_EQ(SurfacePixel(pScreen, m.width - 1, m.height - 1), 5u);
  EXPECT_EQ(SurfacePixel(pScreen, m.width - 5, m.height - 1), 0u);
  sheet->Release();
  ASSERT_TRUE(SaveScreenBitmap(0, 0, ScreenWidth, ScreenHeight, pScreen, "shot.bmp"));
  std::vector<BYTE> shot = ReadWholeFile("shot.bmp");
  // The two headers take 14 + 40 = 54 bytes. The check is fatal because the width at 18 and the
  // height at 22 are read next.
  ASSERT_GE(shot.size(), 54u);
  EXPECT_EQ((int)Get32(shot, 18), m.width);
  EXPECT_EQ((int)Get32(shot, 22), m.height);
  EXPECT_TRUE(TestMessageBoxes().empty());
}

// Covers smaller and larger screens, the smallest and largest sizes accepted, and 800 by 600 at 16
// bits, the mode already set.
INSTANTIATE_TEST_SUITE_P(Display, ScreenModes,
                         testing::Values(Mode{320, 240, 16, 0xF81F}, Mode{320, 200, 8, 0xFE},
                                         Mode{640, 480, 32, 0xFF00FF}, Mode{1920, 1080, 16, 0xF81F},
                                         Mode{800, 600, 16, 0xF81F}, Mode{1024, 768, 8, 0xFE}));

// A mode out of range, or one the device or the palette refuses, leaves the old one set up.
struct RefusedMode {
  const char* name;
  int width, height, bits;
  const char* failing;  // a call made to fail, or NULL
  bool noPalette;       // data\palette.bmp missing
};

class RefusedModes : public VideoTest, public ::testing::WithParamInterface<RefusedMode> {};

TEST_P(RefusedModes, KeepTheOldMode) {
  const RefusedMode& r = GetParam();
  if (!r.noPalette) WritePalette();
  StartDisplay(32);
  // Moves away from the 800 by 600 of the first set-up, so that a refusal which fell back to those
  // defaults would not pass for keeping the old mode.
  ASSERT_TRUE(SetScreenMode(640, 480, 32));
  // Armed only after the good mode is set, so that it hits the change under test.
  if (r.failing) TestFailCall(r.failing, DDERR_GENERIC, 0, 1);
  EXPECT_FALSE(SetScreenMode(r.width, r.height, r.bits));
  EXPECT_EQ(ScreenWidth, 640);
  EXPECT_EQ(ScreenHeight, 480);
  EXPECT_EQ(ScreenBits, 32);
  EXPECT_EQ(ColorKey, 0xFF00FFu);
  int w, h, bits;
  TestDisplayMode(&w, &h, &bits);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  EXPECT_EQ(bits, 32);
  ASSERT_NE(pScreen, nullptr);
  ASSERT_NE(pProbe, nullptr);
  SurfaceSize(pScreen, &w, &h, &bits);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  EXPECT_EQ(bits, 32);
  // The kept mode has 32 bits, so no palette may remain from an attempt at 8 bits.
  EXPECT_EQ(pPalette, nullptr);
  EXPECT_TRUE(TestMessageBoxes().empty());  // a refusal is the game's to handle
}

// The four size rows miss the limits by one, which fixes the range at 320 to 1920 by 200 to 1080,
// ends included. Depths 24 and 0 are refused here, while InitDirectDraw turns them into 16.
INSTANTIATE_TEST_SUITE_P(
    Display, RefusedModes,
    testing::Values(RefusedMode{"TooNarrow", 319, 240, 16, NULL, false},
                    RefusedMode{"TooLow", 320, 199, 16, NULL, false},
                    RefusedMode{"TooWide", 1921, 1080, 16, NULL, false},
                    RefusedMode{"TooHigh", 1920, 1081, 16, NULL, false},
                    RefusedMode{"Negative", -640, 480, 16, NULL, false},
                    RefusedMode{"TwentyFourBits", 640, 480, 24, NULL, false},
                    RefusedMode{"NoBits", 640, 480, 0, NULL, false},
                    RefusedMode{"DeviceRefuses", 320, 240, 16, "IDirectDraw7::SetDisplayMode", false},
                    RefusedMode{"NoSurface", 320, 240, 16, "IDirectDraw7::CreateSurface", false},
                    RefusedMode{"NoPalette", 320, 240, 8, NULL, true}),
    [](const testing::TestParamInfo<RefusedMode>& info) { return std::string(info.param.name); });

// SetScreenMode only changes a display that exists; it does not create one in place of
// InitDirectDraw.
TEST_F(VideoTest, NoModeIsSetBeforeTheDisplay) {
  EXPECT_FALSE(SetScreenMode(320, 240, 16));
  EXPECT_EQ(pScreen, nullptr);
  EXPECT_EQ(pDirectDraw, nullptr);
}

}  // namespace
