// The display layer as the system relies on it, driven through its own calls.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "both/display_fixture.h"
#include "layer_helpers.h"
#include "testing/seam.h"
#include "platform.h"

namespace {

// Checks what happens to surfaces when memory is lost, runs out or is never given back. The first
// two tests use the fixture's device and surfaces, while the last builds its own in a child
// process, because it has to end the program. Each refusal is followed by the step that lifts it,
// Restore or Release, and then by a call that must succeed.
TEST_F(Layer, ALostSurfaceRefusesUntilRestored) {
  ASSERT_EQ(Fill(a, NULL, 0x4321), DD_OK);
  TestLoseSurface(a);
  EXPECT_EQ(a->IsLost(), DDERR_SURFACELOST);
  Locked(a, DDERR_SURFACELOST);
  EXPECT_EQ(Fill(a, NULL, 1), DDERR_SURFACELOST);
  RECT s = {0, 0, 16, 16};
  EXPECT_EQ(b->BltFast(0, 0, a, &s, DDBLTFAST_WAIT), DDERR_SURFACELOST);
  // A lost surface is refused as the destination too, not only as the source.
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
  // Leaves room for exactly one 64 by 16 surface at two bytes a pixel, 2048 bytes, so that even 4
  // by 4 more is too much.
  TestSetVideoMemory(used + 64 * 16 * 2);
  IDirectDrawSurface7* fits = Make(64, 16, DDSCAPS_VIDEOMEMORY);
  EXPECT_NE(fits, nullptr);
  DDSURFACEDESC2 d = PlainSurfaceDescription(4, 4, DDSCAPS_VIDEOMEMORY);
  IDirectDrawSurface7* s = NULL;
  EXPECT_EQ(dd->CreateSurface(&d, &s, NULL), DDERR_OUTOFVIDEOMEMORY);
  fits->Release();
  // Takes the surface just released off the fixture's list, which would otherwise keep a dangling
  // pointer.
  made.pop_back();
  EXPECT_EQ(dd->CreateSurface(&d, &s, NULL), DD_OK);  // released memory can be had again
  s->Release();
}

}  // namespace

namespace {

// What a program never releases is reclaimed when it ends, whatever was left open.
TEST(Reclaim, UnreleasedObjectsAreFreedAtExit) {
  // The block runs in a child process. exit(0) runs the exit handlers and static destructors, so a
  // crash while reclaiming changes the exit status and fails the test.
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
