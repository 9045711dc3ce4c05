// The display objects as the platform answers them: surfaces, fills, copies, keys, locks and
// the primary chain, through the calls alone.
#include <gtest/gtest.h>
#include <string.h>

#include "display_fixture.h"

namespace {

// Checks what surface calls return and, through locked reads, what they leave in the pixels. The
// fixture's a is mostly the destination and b the source, and many tests count on a starting out
// as zeros, so that a stray write shows. Where Wine answers differently, the shared expectations
// come first and the differing ones follow DIFFERS_UNDER_WINE.
TEST_F(Layer, LockDescribesTheSurface) {
  DDSURFACEDESC2 d = Locked(a);
  EXPECT_NE(d.lpSurface, nullptr);
  EXPECT_EQ(d.dwWidth, 32u);
  EXPECT_EQ(d.dwHeight, 16u);
  EXPECT_EQ(d.lPitch, 64);
  EXPECT_EQ(d.ddpfPixelFormat.dwRGBBitCount, 16u);
  EXPECT_EQ(d.ddpfPixelFormat.dwRBitMask, 0xF800u);
  EXPECT_EQ(d.ddpfPixelFormat.dwGBitMask, 0x07E0u);
  EXPECT_EQ(d.ddpfPixelFormat.dwBBitMask, 0x001Fu);
  EXPECT_EQ(a->Unlock(NULL), DD_OK);
  EXPECT_EQ(a->Unlock(NULL), DDERR_NOTLOCKED);
}

// These widths take 2, 6, 14 and 26 bytes a row, none a multiple of 8, so the pitch must exceed
// the pixels' bytes. Padded to 16 they become 16, 16, 16 and 32.
TEST_F(Layer, RowsArePaddedForOddWidths) {
  std::vector<LONG> pitches;
  for (int w : {1, 3, 7, 13}) {
    DDSURFACEDESC2 d = Locked(Make(w, 2));
    EXPECT_GT(d.lPitch, w * 2) << w;
    EXPECT_EQ(d.lPitch % 8, 0) << w;
    pitches.push_back(d.lPitch);
    // The surface went straight from Make into Locked, so its pointer is found again as the last
    // one recorded.
    made.back()->Unlock(NULL);
  }
  DIFFERS_UNDER_WINE("its rows are padded to 8 bytes, ours to 16; the padding is the display driver's");
  for (LONG pitch : pitches) EXPECT_EQ(pitch % 16, 0) << pitch;
}

TEST_F(Layer, RecordSizesAreChecked) {
  DDSURFACEDESC2 d;
  memset(&d, 0, sizeof d);
  // The record is 124 bytes in a 32-bit build and 136 in a 64-bit one; this picks whichever is
  // wrong for the build at hand.
  d.dwSize = 124 == sizeof d ? 136 : 124;
  EXPECT_EQ(a->Lock(NULL, &d, DDLOCK_WAIT, NULL), DDERR_INVALIDPARAMS);
  // The wrong dwSize stays while the other fields describe a valid 4 by 4 surface, leaving the
  // size as the reason for refusal.
  d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  d.dwWidth = d.dwHeight = 4;
  d.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  IDirectDrawSurface7* s = NULL;
  EXPECT_EQ(dd->CreateSurface(&d, &s, NULL), DDERR_INVALIDPARAMS);
  EXPECT_EQ(s, nullptr);
  DDBLTFX fx;
  memset(&fx, 0, sizeof fx);
  fx.dwSize = 12;
  DIFFERS_UNDER_WINE("its Blt fills whatever size the effects record gives");
  EXPECT_EQ(a->Blt(NULL, NULL, NULL, DDBLT_COLORFILL | DDBLT_WAIT, &fx), DDERR_INVALIDPARAMS);
}

TEST_F(Layer, FillWritesTheRawValue) {
  // Right and bottom are exclusive: columns 1 to 3 and rows 2 to 4 are filled, so (4, 4) and (3,
  // 5) lie just outside.
  RECT r = {1, 2, 4, 5};
  EXPECT_EQ(Fill(a, &r, 0x1F0F81F), DD_OK);  // only the pixel's bits count
  EXPECT_EQ(Pixel(a, 1, 2), 0xF81F);
  EXPECT_EQ(Pixel(a, 3, 4), 0xF81F);
  EXPECT_EQ(Pixel(a, 4, 4), 0);
  EXPECT_EQ(Pixel(a, 3, 5), 0);
}

struct BadRect {
  const char* name;
  RECT rect;
};

class BadRects : public Layer, public ::testing::WithParamInterface<BadRect> {};

// Refused whole, as a device without a clipper does, and nothing is drawn.
TEST_P(BadRects, AreRefusedByFillsAndCopies) {
  // The rectangle is tried on a as a fill, as a copy's destination and as a copy's source. The two
  // surfaces hold different values, so a copy drawn in either direction would show in the checks
  // at the end.
  RECT r = GetParam().rect;
  ASSERT_EQ(Fill(b, NULL, 0x1111), DD_OK);
  EXPECT_EQ(Fill(a, &r, 0xFFFF), DDERR_INVALIDRECT);
  EXPECT_EQ(a->Blt(&r, b, NULL, DDBLT_WAIT, NULL), DDERR_INVALIDRECT);
  // Valid within b, so that only the source rectangle can be at fault.
  RECT inside = {0, 0, 4, 4};
  EXPECT_EQ(b->Blt(&inside, a, &r, DDBLT_WAIT, NULL), DDERR_INVALIDRECT);
  EXPECT_EQ(b->BltFast(0, 0, a, &r, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
  for (int y = 0; y < 16; y++)
    for (int x = 0; x < 32; x++) ASSERT_EQ(Pixel(a, x, y), 0) << x << "," << y;
  EXPECT_EQ(Pixel(b, 0, 0), 0x1111);
}

// The rectangles are judged against a, 32 by 16: PastRight ends at column 33 and PastBottom at row
// 17, each one too far.
INSTANTIATE_TEST_SUITE_P(Rects, BadRects,
                         ::testing::Values(BadRect{"Empty", {4, 4, 4, 8}}, BadRect{"EmptyRows", {4, 4, 8, 4}},
                                           BadRect{"Inverted", {8, 4, 4, 8}}, BadRect{"NegativeLeft", {-1, 0, 4, 4}},
                                           BadRect{"NegativeTop", {0, -1, 4, 4}}, BadRect{"PastRight", {30, 0, 33, 4}},
                                           BadRect{"PastBottom", {0, 14, 4, 17}}),
                         [](const ::testing::TestParamInfo<BadRect>& info) { return std::string(info.param.name); });

// BltFast does not clip: b is 16 by 16, so at x = 17 it would end at 33 of 32 columns, and at y =
// 1 at 17 of 16 rows. At x = 16 it ends exactly on the edge and is taken.
TEST_F(Layer, CopiesThatLeaveTheDestinationAreRefused) {
  ASSERT_EQ(Fill(b, NULL, 0x1111), DD_OK);
  EXPECT_EQ(a->BltFast(17, 0, b, NULL, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
  EXPECT_EQ(a->BltFast(0, 1, b, NULL, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
  EXPECT_EQ(a->BltFast((DWORD)-1, 0, b, NULL, DDBLTFAST_WAIT), DDERR_INVALIDRECT);
  EXPECT_EQ(Pixel(a, 20, 0), 0);
  EXPECT_EQ(a->BltFast(16, 0, b, NULL, DDBLTFAST_WAIT), DD_OK);
  EXPECT_EQ(Pixel(a, 31, 15), 0x1111);
  EXPECT_EQ(Pixel(a, 15, 15), 0);
}

TEST_F(Layer, KeyedCopySkipsOnlyTheKey) {
  DDCOLORKEY key = {0xF81F, 0xF81F};
  ASSERT_EQ(b->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
  ASSERT_EQ(Fill(a, NULL, 0x0861), DD_OK);
  ASSERT_EQ(Fill(b, NULL, 0xF81F), DD_OK);
  // One bit away from the key, so a comparison that is not exact would lose this pixel.
  SetPixel(b, 1, 0, 0xF81E);
  SetPixel(b, 2, 0, 0x0000);
  EXPECT_EQ(a->BltFast(0, 0, b, NULL, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT), DD_OK);
  EXPECT_EQ(Pixel(a, 0, 0), 0x0861);
  EXPECT_EQ(Pixel(a, 1, 0), 0xF81E);
  EXPECT_EQ(Pixel(a, 2, 0), 0x0000);
  EXPECT_EQ(a->BltFast(16, 0, b, NULL, DDBLTFAST_WAIT), DD_OK);  // without the flag: opaque
  EXPECT_EQ(Pixel(a, 16, 0), 0xF81F);
  RECT d = {0, 0, 32, 16};
  EXPECT_EQ(a->Blt(&d, b, NULL, DDBLT_WAIT | DDBLT_KEYSRC, NULL), DD_OK);
  EXPECT_EQ(Pixel(a, 16, 0), 0xF81F);  // kept: key pixels skipped in the scaled copy too
  // This pixel held 0x0000 from the first copy, so the new value also shows that the scaled copy
  // drew.
  EXPECT_EQ(Pixel(a, 2, 0), 0xF81E);   // source column 1 doubled
}

// Both directions double, so destination (x, y) reads source (x / 2, y / 2): column 31 reads
// column 15, which holds 16, and row 2 reads row 1. Row 4 is past the rectangle and stays zero.
TEST_F(Layer, ScaledCopyTakesTheNearestPixel) {
  for (int x = 0; x < 16; x++) SetPixel(b, x, 0, (WORD)(x + 1));
  SetPixel(b, 0, 1, 0x7777);
  RECT d = {0, 0, 32, 4}, s = {0, 0, 16, 2};
  EXPECT_EQ(a->Blt(&d, b, &s, DDBLT_WAIT, NULL), DD_OK);
  EXPECT_EQ(Pixel(a, 0, 0), 1);
  EXPECT_EQ(Pixel(a, 1, 0), 1);
  EXPECT_EQ(Pixel(a, 2, 0), 2);
  EXPECT_EQ(Pixel(a, 31, 1), 16);
  EXPECT_EQ(Pixel(a, 0, 2), 0x7777);
  EXPECT_EQ(Pixel(a, 0, 4), 0);
}

// Source columns 0 to 15 land on 4 to 19. A plain left-to-right copy would overwrite column 4
// before reading it and repeat 0 to 3; the result must be as if the source had been read whole
// first.
TEST_F(Layer, OverlappingCopyWithinOneSurface) {
  for (int x = 0; x < 32; x++) SetPixel(a, x, 0, (WORD)x);
  RECT s = {0, 0, 16, 1};
  EXPECT_EQ(a->BltFast(4, 0, a, &s, DDBLTFAST_WAIT), DD_OK);
  for (int x = 0; x < 16; x++) EXPECT_EQ(Pixel(a, x + 4, 0), x);
}

// Holds a first by a lock, then by a device context, and expects other uses to be refused each
// time. The final copy shows that ReleaseDC makes the surface usable again.
TEST_F(Layer, ABusySurfaceTakesNothingElse) {
  DDSURFACEDESC2 d = Locked(a);
  (void)d;
  // This attempt is expected to fail and so adds no lock; the single Unlock below is enough.
  Locked(a, DDERR_SURFACEBUSY);
  RECT s = {0, 0, 16, 16};
  EXPECT_EQ(b->BltFast(0, 0, a, &s, DDBLTFAST_WAIT), DDERR_SURFACEBUSY);
  DIFFERS_UNDER_WINE("it fills a locked surface and gives it a device context");
  EXPECT_EQ(Fill(a, NULL, 1), DDERR_SURFACEBUSY);
  HDC dc;
  EXPECT_NE(a->GetDC(&dc), DD_OK);
  a->Unlock(NULL);
  ASSERT_EQ(a->GetDC(&dc), DD_OK);
  HDC second;
  EXPECT_NE(a->GetDC(&second), DD_OK);
  Locked(a, DDERR_SURFACEBUSY);
  EXPECT_EQ(a->BltFast(0, 0, b, NULL, DDBLTFAST_WAIT), DDERR_SURFACEBUSY);
  EXPECT_EQ(a->ReleaseDC(dc), DD_OK);
  EXPECT_EQ(a->BltFast(0, 0, b, NULL, DDBLTFAST_WAIT), DD_OK);
}

TEST_F(Layer, PrimaryChainAndPalettes) {
  IDirectDrawSurface7* primary = CreatePrimaryChain(dd);
  ASSERT_NE(primary, nullptr);
  DDSCAPS2 caps = {DDSCAPS_BACKBUFFER, 0, 0, 0};
  IDirectDrawSurface7* back = NULL;
  EXPECT_EQ(primary->GetAttachedSurface(&caps, &back), DD_OK);
  ASSERT_NE(back, nullptr);
  DDSURFACEDESC2 pd = Locked(primary);
  EXPECT_EQ(pd.dwWidth, 800u);
  EXPECT_EQ(pd.dwHeight, 600u);
  primary->Unlock(NULL);
  PALETTEENTRY entries[256] = {};
  IDirectDrawPalette* palette = NULL;
  EXPECT_EQ(dd->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, entries, &palette, NULL), DD_OK);
  ASSERT_NE(palette, nullptr);
  EXPECT_NE(primary->SetPalette(palette), DD_OK);  // a 16-bit surface takes no palette
  // Zero references left shows that the refused SetPalette kept none.
  EXPECT_EQ(palette->Release(), 0u);
  EXPECT_EQ(primary->Release(), 0u);  // the back buffer goes with it
}

TEST_F(Layer, DeviceOnlyForTheSeventhInterface) {
  GUID other = IID_IDirectDraw7;
  // Flipping one bit is enough to make it a different interface identifier.
  other.Data1 ^= 1;
  // Starts as a non-null value, so a null afterwards can only come from the call clearing it.
  void* device = this;
  EXPECT_NE(DirectDrawCreateEx(NULL, &device, other, NULL), DD_OK);
  DIFFERS_UNDER_WINE("its refusal leaves the pointer as it was");
  EXPECT_EQ(device, nullptr);
}

}  // namespace
