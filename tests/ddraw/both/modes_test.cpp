// The display modes a game sets (SetScreenMode): after each, the primary chain made anew has
// the mode's size and depth, and the plain surfaces made after it the mode's depth.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "display_fixture.h"

namespace {

// One mode to try: each case replaces the fixture's mode, builds a primary chain and then a plain
// surface, and reads size and depth back through locks.
struct ModeCase {
  DWORD width, height, bits;
};

class Modes : public Layer, public testing::WithParamInterface<ModeCase> {};

TEST_P(Modes, ThePrimaryChainAndPlainSurfacesTakeTheMode) {
  const ModeCase& m = GetParam();
  ASSERT_EQ(dd->SetDisplayMode(m.width, m.height, m.bits, 0, 0), DD_OK);
  IDirectDrawSurface7* primary = CreatePrimaryChain(dd);
  ASSERT_NE(primary, nullptr);
  DDSCAPS2 caps = {DDSCAPS_BACKBUFFER, 0, 0, 0};
  IDirectDrawSurface7* back = NULL;
  EXPECT_EQ(primary->GetAttachedSurface(&caps, &back), DD_OK);
  for (IDirectDrawSurface7* s : {primary, back}) {
    // A missing back buffer has already failed the check above; skipping it lets the primary still
    // be examined.
    if (s == NULL) continue;
    DDSURFACEDESC2 d = Locked(s);
    EXPECT_EQ(d.dwWidth, m.width);
    EXPECT_EQ(d.dwHeight, m.height);
    EXPECT_EQ(d.ddpfPixelFormat.dwRGBBitCount, m.bits);
    // Rows may be padded, so this is only a lower bound in bytes: 640 * 16 / 8 = 1280, 800 * 32 /
    // 8 = 3200.
    EXPECT_GE(d.lPitch, (LONG)(m.width * m.bits / 8));
    s->Unlock(NULL);
  }
  // GetAttachedSurface added a reference, given back here before the primary's own; plain is left
  // to TearDown.
  if (back) back->Release();
  IDirectDrawSurface7* plain = Make(8, 8);
  ASSERT_NE(plain, nullptr);
  DDSURFACEDESC2 d = Locked(plain);
  EXPECT_EQ(d.ddpfPixelFormat.dwRGBBitCount, m.bits);
  plain->Unlock(NULL);
  EXPECT_EQ(primary->Release(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Screen, Modes,
                         testing::Values(ModeCase{640, 480, 16}, ModeCase{800, 600, 16}, ModeCase{800, 600, 32},
                                         ModeCase{640, 480, 32}, ModeCase{320, 240, 16}),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                           // Joined by x because test names take only letters, digits and
                           // underscores.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "x" +
                                  std::to_string(info.param.bits);
                         });

}  // namespace
