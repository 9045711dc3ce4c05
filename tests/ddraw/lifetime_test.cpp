// The display service's objects and lifetime: released surfaces and palettes are refused,
// PlatformStop reclaims what the program left, and allocations that fail make their call fail.
#include <gtest/gtest.h>
#include <string.h>

#include "layer_helpers.h"
#include "platform.h"
#include "platform_entry.h"
#include "testing/seam.h"

namespace {

IDirectDraw7* Device() {
  IDirectDraw7* dd = NULL;
  EXPECT_EQ(DirectDrawCreateEx(NULL, (void**)&dd, IID_IDirectDraw7, NULL), DD_OK);
  if (dd == NULL) return NULL;
  EXPECT_EQ(dd->SetCooperativeLevel(NULL, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE), DD_OK);
  EXPECT_EQ(dd->SetDisplayMode(640, 480, 16, 0, 0), DD_OK);
  return dd;
}

// Interfaces are their objects' addresses: a released one is refused as long as no new object
// of its kind has taken its memory.
TEST(DdrawLifetime, AReleasedSurfaceOrPaletteIsRefused) {
  IDirectDraw7* dd = Device();
  ASSERT_NE(dd, nullptr);
  IDirectDrawSurface7* target = CreatePlainSurface(dd, 16, 16, DDSCAPS_SYSTEMMEMORY);
  ASSERT_NE(target, nullptr);
  IDirectDrawSurface7* kept = CreatePlainSurface(dd, 8, 8, DDSCAPS_SYSTEMMEMORY);
  IDirectDrawSurface7* old = CreatePlainSurface(dd, 8, 8, DDSCAPS_SYSTEMMEMORY);
  ASSERT_EQ(old->Release(), 0u);
  EXPECT_EQ(target->BltFast(0, 0, old, NULL, DDBLTFAST_WAIT), DDERR_INVALIDOBJECT);
  EXPECT_EQ(target->Blt(NULL, old, NULL, DDBLT_WAIT, NULL), DDERR_INVALIDOBJECT);
  int notASurface = 0;
  EXPECT_EQ(target->BltFast(0, 0, (IDirectDrawSurface7*)&notASurface, NULL, DDBLTFAST_WAIT), DDERR_INVALIDOBJECT);
  EXPECT_EQ(target->BltFast(0, 0, kept, NULL, DDBLTFAST_WAIT), DD_OK);
  kept->Release();
  IDirectDrawSurface7* primary = CreatePrimaryChain(dd);
  ASSERT_NE(primary, nullptr);
  PALETTEENTRY entries[256] = {};
  IDirectDrawPalette* released = NULL;
  ASSERT_EQ(dd->CreatePalette(DDPCAPS_8BIT, entries, &released, NULL), DD_OK);
  ASSERT_EQ(released->Release(), 0u);
  EXPECT_EQ(primary->SetPalette(released), DDERR_INVALIDOBJECT);
  EXPECT_EQ(TestSurfacePalette(primary), nullptr);
  primary->Release();
  target->Release();
  dd->Release();
}

// Left behind: a device, the primary chain with an open device context and a palette, an
// off-screen surface in video memory. PlatformStop reclaims them; the next device starts from
// the desktop's mode with the whole budget, and may make a primary again.
TEST(DdrawLifetime, PlatformStopReclaimsWhatWasLeftAndTheServiceStartsAgain) {
  IDirectDraw7* dd = Device();
  ASSERT_NE(dd, nullptr);
  IDirectDrawSurface7* primary = CreatePrimaryChain(dd);
  ASSERT_NE(primary, nullptr);
  HDC dc = NULL;
  ASSERT_EQ(primary->GetDC(&dc), DD_OK);
  ASSERT_NE(CreatePlainSurface(dd, 64, 64, DDSCAPS_VIDEOMEMORY), nullptr);
  ASSERT_GT(TestVideoMemoryUsed(), 0u);

  PlatformStop();

  int w, h, bits;
  TestDisplayMode(&w, &h, &bits);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  EXPECT_EQ(bits, 32);
  EXPECT_EQ(TestVideoMemoryUsed(), 0u);
  EXPECT_EQ(SetBkColor(dc, RGB(1, 2, 3)), CLR_INVALID);
  IDirectDraw7* again = Device();
  ASSERT_NE(again, nullptr);
  IDirectDrawSurface7* next = CreatePrimaryChain(again);  // the old primary is gone
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(ColourFill(next, NULL, 0x1234), DD_OK);
  next->Release();
  again->Release();
}

TEST(DdrawLifetime, CallsThatAllocateFailCleanlyWhenMemoryRunsOut) {
  IDirectDraw7* made = NULL;
  EXPECT_GT(TestSweepAllocationFailures(
                [&] { return DirectDrawCreateEx(NULL, (void**)&made, IID_IDirectDraw7, NULL) == DD_OK; },
                [&](bool ok) {
                  if (ok) made->Release();
                }),
            0);

  IDirectDraw7* dd = Device();
  ASSERT_NE(dd, nullptr);
  DDSURFACEDESC2 d = PlainSurfaceDescription(16, 16, DDSCAPS_VIDEOMEMORY);
  IDirectDrawSurface7* surface = NULL;
  EXPECT_GT(TestSweepAllocationFailures(
                [&] {
                  HRESULT hr = dd->CreateSurface(&d, &surface, NULL);
                  if (hr != DD_OK) {
                    EXPECT_EQ(hr, DDERR_OUTOFVIDEOMEMORY);
                  }
                  return hr == DD_OK;
                },
                [&](bool ok) {
                  if (ok) surface->Release();
                }),
            0);
  EXPECT_EQ(TestVideoMemoryUsed(), 0u);  // no failed run kept its charge

  PALETTEENTRY entries[256] = {};
  IDirectDrawPalette* palette = NULL;
  EXPECT_GT(TestSweepAllocationFailures([&] { return dd->CreatePalette(DDPCAPS_8BIT, entries, &palette, NULL) == DD_OK; },
                                        [&](bool ok) {
                                          if (ok) palette->Release();
                                        }),
            0);

  // A scaled copy sizes its scratch rows the first time; a run that cannot draws nothing.
  IDirectDrawSurface7* small = CreatePlainSurface(dd, 5, 3, DDSCAPS_SYSTEMMEMORY);
  IDirectDrawSurface7* large = CreatePlainSurface(dd, 37, 11, DDSCAPS_SYSTEMMEMORY);
  ASSERT_EQ(ColourFill(small, NULL, 0x4321), DD_OK);
  EXPECT_GT(TestSweepAllocationFailures([&] { return large->Blt(NULL, small, NULL, DDBLT_WAIT, NULL) == DD_OK; },
                                        [](bool) {}),
            0);
  small->Release();
  large->Release();

  IDirectDrawSurface7* drawn = CreatePlainSurface(dd, 8, 8, DDSCAPS_SYSTEMMEMORY);
  HDC dc = NULL;
  EXPECT_GT(TestSweepAllocationFailures([&] { return drawn->GetDC(&dc) == DD_OK; },
                                        [&](bool ok) {
                                          if (ok) drawn->ReleaseDC(dc);
                                        }),
            0);
  drawn->Release();
  dd->Release();
}

}  // namespace
