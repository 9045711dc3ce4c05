// The display object in the 800 by 600 by 16 mode, exclusive on a window of its own, with
// two plain surfaces in system memory: 32 by 16 (a) and 16 by 16 (b).
#pragma once

#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "../layer_helpers.h"
#include "../../support/on_both.h"

// Gives each test a fresh device, window and pair of surfaces. Surfaces got through Make are
// listed in made and released by TearDown before the device and its window; one obtained another
// way, such as the primary chain, is the test's own to release.
class Layer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(DirectDrawCreateEx(NULL, (void**)&dd, IID_IDirectDraw7, NULL), DD_OK);
    window = MakePlainWindow();
    ASSERT_EQ(dd->SetCooperativeLevel(window, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE), DD_OK);
    ASSERT_EQ(dd->SetDisplayMode(800, 600, 16, 0, 0), DD_OK);
    a = Make(32, 16);
    b = Make(16, 16);
  }
  void TearDown() override {
    for (IDirectDrawSurface7* s : made)
      if (s) s->Release();
    dd->Release();
    DestroyWindow(window);
  }
  IDirectDrawSurface7* Make(int w, int h, DWORD memory = DDSCAPS_SYSTEMMEMORY) {
    IDirectDrawSurface7* s = CreatePlainSurface(dd, w, h, memory);
    made.push_back(s);
    return s;
  }
  // On success the lock is still held on return, so the caller must Unlock.
  static DDSURFACEDESC2 Locked(IDirectDrawSurface7* s, HRESULT expect = DD_OK) {
    DDSURFACEDESC2 d;
    memset(&d, 0, sizeof d);
    d.dwSize = sizeof d;
    EXPECT_EQ(s->Lock(NULL, &d, DDLOCK_WAIT, NULL), expect);
    return d;
  }
  // lPitch counts bytes, so the row is found through a BYTE pointer and only then indexed by WORD:
  // with a pitch of 64, pixel (3, 2) sits at byte 2 * 64 + 6 = 134. It takes its own lock, so the
  // surface must not be locked already.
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
  HWND window = NULL;
  IDirectDraw7* dd = NULL;
  IDirectDrawSurface7* a = NULL;
  IDirectDrawSurface7* b = NULL;
  std::vector<IDirectDrawSurface7*> made;
};
