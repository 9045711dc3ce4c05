// The display layer as the system relies on it, driven through its own calls.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "layer_helpers.h"
#include "testing/seam.h"
#include "platform.h"

namespace {

// Every test gets a device in a 16-bit 800x600 mode and two system memory surfaces, a of 32x16 and
// b of 16x16. The tests count on new surfaces reading as zeros, since an untouched pixel is
// expected to be 0.
class Layer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(DirectDrawCreateEx(NULL, (void**)&dd, IID_IDirectDraw7, NULL), DD_OK);
    ASSERT_EQ(dd->SetCooperativeLevel(NULL, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE), DD_OK);
    ASSERT_EQ(dd->SetDisplayMode(800, 600, 16, 0, 0), DD_OK);
    a = Make(32, 16);
    b = Make(16, 16);
  }
  // The surfaces go before the device that made them. Everything still in made gets released here.
  void TearDown() override {
    for (IDirectDrawSurface7* s : made) s->Release();
    dd->Release();
  }
  // Hands the surface to made, so TearDown owns its release. A test that releases one itself must
  // also take it out of made, or it would be released twice.
  IDirectDrawSurface7* Make(int w, int h, DWORD memory = DDSCAPS_SYSTEMMEMORY) {
    IDirectDrawSurface7* s = CreatePlainSurface(dd, w, h, memory);
    made.push_back(s);
    return s;
  }
  // A successful call leaves the surface locked, and the caller has to unlock it. Passing an error
  // as expect checks a refusal instead, and then there is nothing to unlock.
  static DDSURFACEDESC2 Locked(IDirectDrawSurface7* s, HRESULT expect = DD_OK) {
    DDSURFACEDESC2 d;
    memset(&d, 0, sizeof d);
    d.dwSize = sizeof d;
    EXPECT_EQ(s->Lock(NULL, &d, DDLOCK_WAIT, NULL), expect);
    return d;
  }
  // Takes its own lock, so the surface must be neither locked nor lost nor have a device context
  // open. The row is found in bytes and the column in 16-bit pixels: in a, with a pitch of 64,
  // pixel (3, 4) lies at byte 4 * 64 + 3 * 2 = 262.
  static WORD Pixel(IDirectDrawSurface7* s, int x, int y) {
    DDSURFACEDESC2 d = Locked(s);
    WORD v = reinterpret_cast<WORD*>(static_cast<BYTE*>(d.lpSurface) + y * d.lPitch)[x];
    s->Unlock(NULL);
    return v;
  }
  static void SetPixel(IDirectDrawSurface7* s, int x, int y, WORD v) {
    DDSURFACEDESC2 d = Locked(s);
    reinterpret_cast<WORD*>(static_cast<BYTE*>(d.lpSurface) + y * d.lPitch)[x] = v;
    s->Unlock(NULL);
  }
  static HRESULT Fill(IDirectDrawSurface7* s, RECT* r, DWORD colour) { return ColourFill(s, r, colour); }
  IDirectDraw7* dd = NULL;
  IDirectDrawSurface7* a = NULL;
  IDirectDrawSurface7* b = NULL;
  std::vector<IDirectDrawSurface7*> made;
};

TEST_F(Layer, LockDescribesTheSurface) {
  DDSURFACEDESC2 d = Locked(a);
  EXPECT_NE(d.lpSurface, nullptr);
  EXPECT_EQ(d.dwWidth, 32u);
  EXPECT_EQ(d.dwHeight, 16u);
  // 32 pixels of 2 bytes make 64, already a multiple of 16, so no padding is added.
  EXPECT_EQ(d.lPitch, 64);
  EXPECT_EQ(d.ddpfPixelFormat.dwRGBBitCount, 16u);
  EXPECT_EQ(d.ddpfPixelFormat.dwRBitMask, 0xF800u);
  EXPECT_EQ(d.ddpfPixelFormat.dwGBitMask, 0x07E0u);
  EXPECT_EQ(d.ddpfPixelFormat.dwBBitMask, 0x001Fu);
  EXPECT_EQ(a->Unlock(NULL), DD_OK);
  // Locks don't outlive their first Unlock; one more is an error rather than a silent success.
  EXPECT_EQ(a->Unlock(NULL), DDERR_NOTLOCKED);
}

// Rows of 2, 6, 14 and 26 bytes must come out longer, as multiples of 16. Code that steps by width
// times 2 instead of lPitch would read the wrong row here.
TEST_F(Layer, RowsArePaddedForOddWidths) {
  for (int w : {1, 3, 7, 13}) {
    DDSURFACEDESC2 d = Locked(Make(w, 2));
    EXPECT_GT(d.lPitch, w * 2) << w;
    EXPECT_EQ(d.lPitch % 16, 0) << w;
    // Make has just pushed the surface locked above, so it is the last one in made.
    made.back()->Unlock(NULL);
  }
}

TEST_F(Layer, RecordSizesAreChecked) {
  DDSURFACEDESC2 d;
  memset(&d, 0, sizeof d);
  // Picks whichever of the two sizes this build does not use: 136 when the record has 124 bytes,
  // otherwise 124.
  d.dwSize = 124 == sizeof d ? 136 : 124;
  EXPECT_EQ(a->Lock(NULL, &d, DDLOCK_WAIT, NULL), DDERR_INVALIDPARAMS);
  // The rest of the request is filled in properly, which leaves the size as the reason for the
  // refusal.
  d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  d.dwWidth = d.dwHeight = 4;
  d.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  IDirectDrawSurface7* s = NULL;
  EXPECT_EQ(dd->CreateSurface(&d, &s, NULL), DDERR_INVALIDPARAMS);
  EXPECT_EQ(s, nullptr);
  DDBLTFX fx;
  memset(&fx, 0, sizeof fx);
  fx.dwSize = 12;
  EXPECT_EQ(a->Blt(NULL, NULL, NULL, DDBLT_COLORFILL | DDBLT_WAIT, &fx), DDERR_INVALIDPARAMS);
}

TEST_F(Layer, FillWritesTheRawValue) {
  // Right and bottom are exclusive: columns 1 to 3 and rows 2 to 4 are filled. The checks take
  // both corners inside, then the first pixel past each of those two edges.
  RECT r = {1, 2, 4, 5};
  EXPECT_EQ(Fill(a, &r, 0x1F0F81F), DD_OK);  // only the pixel's bits count
  EXPECT_EQ(Pixel(a, 1, 2), 0xF81F);
  EXPECT_EQ(Pixel(a, 3, 4), 0xF81F);
  EXPECT_EQ(Pixel(a, 4, 4), 0);
  EXPECT_EQ(Pixel(a, 3, 5), 0);
}

// The name becomes part of the test's name, so it has to be unique and made of letters and digits
// only.
struct BadRect {
  const char* name;
  RECT rect;
};

class BadRects : public Layer, public ::testing::WithParamInterface<BadRect> {};

// Refused whole, as a device without a clipper does, and nothing is drawn.
TEST_P(BadRects, AreRefusedByFillsAndCopies) {
  RECT r = GetParam().rect;
  ASSERT_EQ(Fill(b, NULL, 0x1111), DD_OK);
  // The rectangle is applied to a in all four calls, first as the destination and then as the
  // source, so the cases are laid out against a's 32x16.
  EXPECT_EQ(Fill(a, &r, 0xFFFF), DDERR_INVALIDRECT);
  EXPECT_EQ(a->Blt(&r, b, NULL, DDBLT_WAIT, NULL), DDERR_INVALIDRECT);
  RECT inside = {0, 0, 4, 4};
  EXPECT_EQ(b->Blt(&inside, a, &r, DDBLT_WAIT, NULL), DDERR_INVALIDRECT);
  EXPECT_EQ(b->BltFast(0, 0, a, &r, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
  // Only 0xFFFF or 0x1111 could have been written to a, so a single nonzero pixel means that a
  // refused call drew something.
  for (int y = 0; y < 16; y++)
    for (int x = 0; x < 32; x++) ASSERT_EQ(Pixel(a, x, y), 0) << x << "," << y;
  EXPECT_EQ(Pixel(b, 0, 0), 0x1111);
}

// Each case breaks one rule. PastRight ends at 33 where a is 32 wide, and PastBottom at 17 where
// it is 16 high.
INSTANTIATE_TEST_SUITE_P(Rects, BadRects,
                         ::testing::Values(BadRect{"Empty", {4, 4, 4, 8}}, BadRect{"EmptyRows", {4, 4, 8, 4}},
                                           BadRect{"Inverted", {8, 4, 4, 8}}, BadRect{"NegativeLeft", {-1, 0, 4, 4}},
                                           BadRect{"NegativeTop", {0, -1, 4, 4}}, BadRect{"PastRight", {30, 0, 33, 4}},
                                           BadRect{"PastBottom", {0, 14, 4, 17}}),
                         [](const ::testing::TestParamInfo<BadRect>& info) { return std::string(info.param.name); });

// BltFast doesn't clip. At column 17 the 16 columns of b would end at 33, and at row 1 its 16 rows
// would end at 17, each one past a's edge.
TEST_F(Layer, CopiesThatLeaveTheDestinationAreRefused) {
  ASSERT_EQ(Fill(b, NULL, 0x1111), DD_OK);
  EXPECT_EQ(a->BltFast(17, 0, b, NULL, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
  EXPECT_EQ(a->BltFast(0, 1, b, NULL, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
  // As a DWORD this is 0xFFFFFFFF, and adding the width of 16 in 32 bits wraps round to 15, which
  // would look as if it fitted.
  EXPECT_EQ(a->BltFast((DWORD)-1, 0, b, NULL, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
  EXPECT_EQ(Pixel(a, 20, 0), 0);
  // 16 + 16 is exactly a's width, so the edge itself is still allowed.
  EXPECT_EQ(a->BltFast(16, 0, b, NULL, DDBLTFAST_WAIT), DD_OK);
  EXPECT_EQ(Pixel(a, 31, 15), 0x1111);
  EXPECT_EQ(Pixel(a, 15, 15), 0);
}

TEST_F(Layer, KeyedCopySkipsOnlyTheKey) {
  DDCOLORKEY key = {0xF81F, 0xF81F};
  ASSERT_EQ(b->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
  ASSERT_EQ(Fill(a, NULL, 0x0861), DD_OK);
  ASSERT_EQ(Fill(b, NULL, 0xF81F), DD_OK);
  // A value one bit away from the key and a plain zero must both be drawn; the comparison is
  // exact, and black has no special meaning.
  SetPixel(b, 1, 0, 0xF81E);
  SetPixel(b, 2, 0, 0x0000);
  EXPECT_EQ(a->BltFast(0, 0, b, NULL, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT), DD_OK);
  EXPECT_EQ(Pixel(a, 0, 0), 0x0861);
  EXPECT_EQ(Pixel(a, 1, 0), 0xF81E);
  EXPECT_EQ(Pixel(a, 2, 0), 0x0000);
  EXPECT_EQ(a->BltFast(16, 0, b, NULL, DDBLTFAST_WAIT), DD_OK);  // without the flag: opaque
  EXPECT_EQ(Pixel(a, 16, 0), 0xF81F);
  // Stretching 16 columns over 32 makes destination column x take source column x / 2.
  RECT d = {0, 0, 32, 16};
  EXPECT_EQ(a->Blt(&d, b, NULL, DDBLT_WAIT | DDBLT_KEYSRC, NULL), DD_OK);
  EXPECT_EQ(Pixel(a, 16, 0), 0xF81F);  // kept: key pixels skipped in the scaled copy too
  EXPECT_EQ(Pixel(a, 2, 0), 0xF81E);   // source column 1 doubled
}

TEST_F(Layer, ScaledCopyTakesTheNearestPixel) {
  for (int x = 0; x < 16; x++) SetPixel(b, x, 0, (WORD)(x + 1));
  SetPixel(b, 0, 1, 0x7777);
  // Doubled both ways, destination (x, y) takes source (x / 2, y / 2): (31, 1) takes (15, 0),
  // which holds 16, and (0, 2) takes (0, 1). Row 4 is outside the destination and stays 0.
  RECT d = {0, 0, 32, 4}, s = {0, 0, 16, 2};
  EXPECT_EQ(a->Blt(&d, b, &s, DDBLT_WAIT, NULL), DD_OK);
  EXPECT_EQ(Pixel(a, 0, 0), 1);
  EXPECT_EQ(Pixel(a, 1, 0), 1);
  EXPECT_EQ(Pixel(a, 2, 0), 2);
  EXPECT_EQ(Pixel(a, 31, 1), 16);
  EXPECT_EQ(Pixel(a, 0, 2), 0x7777);
  EXPECT_EQ(Pixel(a, 0, 4), 0);
}

// Columns 0 to 15 move to 4 to 19. Copying pixel by pixel from the left would overwrite column 4
// with 0 before it was read, and column 8 would then get 0 instead of 4.
TEST_F(Layer, OverlappingCopyWithinOneSurface) {
  for (int x = 0; x < 32; x++) SetPixel(a, x, 0, (WORD)x);
  RECT s = {0, 0, 16, 1};
  EXPECT_EQ(a->BltFast(4, 0, a, &s, DDBLTFAST_WAIT), DD_OK);
  for (int x = 0; x < 16; x++) EXPECT_EQ(Pixel(a, x + 4, 0), x);
}

TEST_F(Layer, ABusySurfaceTakesNothingElse) {
  // This lock is held on purpose until the Unlock below; a second lock, a fill, a copy out and a
  // device context are all refused meanwhile.
  DDSURFACEDESC2 d = Locked(a);
  (void)d;
  Locked(a, DDERR_SURFACEBUSY);
  EXPECT_EQ(Fill(a, NULL, 1), DDERR_SURFACEBUSY);
  RECT s = {0, 0, 16, 16};
  EXPECT_EQ(b->BltFast(0, 0, a, &s, DDBLTFAST_WAIT), DDERR_SURFACEBUSY);
  HDC dc;
  EXPECT_NE(a->GetDC(&dc), DD_OK);
  a->Unlock(NULL);
  // An open device context blocks the surface just as a lock does, until ReleaseDC.
  ASSERT_EQ(a->GetDC(&dc), DD_OK);
  HDC second;
  EXPECT_NE(a->GetDC(&second), DD_OK);
  Locked(a, DDERR_SURFACEBUSY);
  EXPECT_EQ(a->BltFast(0, 0, b, NULL, DDBLTFAST_WAIT), DDERR_SURFACEBUSY);
  EXPECT_EQ(a->ReleaseDC(dc), DD_OK);
  EXPECT_EQ(a->BltFast(0, 0, b, NULL, DDBLTFAST_WAIT), DD_OK);
}

TEST_F(Layer, ALostSurfaceRefusesUntilRestored) {
  ASSERT_EQ(Fill(a, NULL, 0x4321), DD_OK);
  TestLoseSurface(a);
  EXPECT_EQ(a->IsLost(), DDERR_SURFACELOST);
  Locked(a, DDERR_SURFACELOST);
  EXPECT_EQ(Fill(a, NULL, 1), DDERR_SURFACELOST);
  // a is wider than b, so the source is cut to b's size; the whole of a would not fit, and the
  // copy could be refused for that instead.
  RECT s = {0, 0, 16, 16};
  EXPECT_EQ(b->BltFast(0, 0, a, &s, DDBLTFAST_WAIT), DDERR_SURFACELOST);
  EXPECT_EQ(a->BltFast(0, 0, b, NULL, DDBLTFAST_WAIT), DDERR_SURFACELOST);
  HDC dc;
  EXPECT_EQ(a->GetDC(&dc), DDERR_SURFACELOST);
  EXPECT_EQ(b->IsLost(), DD_OK);
  EXPECT_EQ(a->Restore(), DD_OK);
  EXPECT_EQ(a->IsLost(), DD_OK);
  EXPECT_EQ(Pixel(a, 5, 5), 0x4321);  // our surfaces keep their memory
}

TEST_F(Layer, VideoMemoryHasABudget) {
  DWORD used = TestVideoMemoryUsed();
  // Leaves room for exactly one 64x16 surface of 2-byte pixels, 2048 bytes, so that even a 4x4 one
  // is refused afterwards.
  TestSetVideoMemory(used + 64 * 16 * 2);
  IDirectDrawSurface7* fits = Make(64, 16, DDSCAPS_VIDEOMEMORY);
  EXPECT_NE(fits, nullptr);
  DDSURFACEDESC2 d = PlainSurfaceDescription(4, 4, DDSCAPS_VIDEOMEMORY);
  IDirectDrawSurface7* s = NULL;
  EXPECT_EQ(dd->CreateSurface(&d, &s, NULL), DDERR_OUTOFVIDEOMEMORY);
  fits->Release();
  // Already released, so it must not stay in made for TearDown.
  made.pop_back();
  EXPECT_EQ(dd->CreateSurface(&d, &s, NULL), DD_OK);  // released memory can be had again
  s->Release();
}

TEST_F(Layer, PrimaryChainAndPalettes) {
  IDirectDrawSurface7* primary = CreatePrimaryChain(dd);
  ASSERT_NE(primary, nullptr);
  DDSCAPS2 caps = {DDSCAPS_BACKBUFFER, 0, 0, 0};
  IDirectDrawSurface7* back = NULL;
  EXPECT_EQ(primary->GetAttachedSurface(&caps, &back), DD_OK);
  ASSERT_NE(back, nullptr);
  DDSURFACEDESC2 pd = Locked(primary);
  // The request for the primary gives no size; it takes that of the display mode.
  EXPECT_EQ(pd.dwWidth, 800u);
  EXPECT_EQ(pd.dwHeight, 600u);
  primary->Unlock(NULL);
  PALETTEENTRY entries[256] = {};
  IDirectDrawPalette* palette = NULL;
  EXPECT_EQ(dd->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, entries, &palette, NULL), DD_OK);
  ASSERT_NE(palette, nullptr);
  EXPECT_NE(primary->SetPalette(palette), DD_OK);  // a 16-bit surface takes no palette
  // A count of 0 shows that the refused SetPalette kept no reference.
  EXPECT_EQ(palette->Release(), 0u);
  EXPECT_EQ(primary->Release(), 0u);  // the back buffer goes with it
}

TEST_F(Layer, DeviceOnlyForTheSeventhInterface) {
  GUID other = IID_IDirectDraw7;
  // One flipped bit is enough to make it a different interface.
  other.Data1 ^= 1;
  // Starts out non-null, so the check below shows that the failing call cleared it.
  void* device = this;
  EXPECT_NE(DirectDrawCreateEx(NULL, &device, other, NULL), DD_OK);
  EXPECT_EQ(device, nullptr);
}

}  // namespace

namespace {

// What a program never releases is reclaimed when it ends, whatever was left open.
TEST(Reclaim, UnreleasedObjectsAreFreedAtExit) {
  // The block runs in a child process, so exit(0) ends only that one, and a crash while the
  // leftovers are reclaimed would change its exit code. The 8-bit mode lets the primary take the
  // palette.
  EXPECT_EXIT(
      {
        IDirectDraw7* dd = NULL;
        DirectDrawCreateEx(NULL, (void**)&dd, IID_IDirectDraw7, NULL);
        dd->SetCooperativeLevel(NULL, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE);
        dd->SetDisplayMode(640, 480, 8, 0, 0);
        IDirectDrawSurface7* primary = CreatePrimaryChain(dd);
        PALETTEENTRY entries[256] = {};
        IDirectDrawPalette* palette = NULL;
        dd->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, entries, &palette, NULL);
        primary->SetPalette(palette);
        IDirectDrawSurface7* sheet = CreatePlainSurface(dd, 16, 16, DDSCAPS_VIDEOMEMORY);
        HDC dc;
        sheet->GetDC(&dc);
        CreatePlainSurface(dd, 8, 8, DDSCAPS_SYSTEMMEMORY);
        exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
