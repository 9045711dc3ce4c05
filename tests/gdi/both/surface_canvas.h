// A canvas for the drawing tests that run on both platforms: a plain system-memory surface of
// the display object, in a display mode of the canvas's depth, drawn on through the surface's
// device context and read back through a lock. Reading gives the context back first (a
// surface with a context out takes no lock), so a test that draws after reading selects its
// font and colours again: each context starts with the defaults.
#pragma once

#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "../../support/on_both.h"
#include "system_font.h"


class SurfaceCanvas {
 public:
  // w by h pixels of `bits` bits, every byte `fill`; an 8-bit canvas uses `palette`.
  SurfaceCanvas(int w, int h, int bits, BYTE fill = 0, const PALETTEENTRY* palette = NULL)
      : width(w), height(h), bits_(bits) {
    window_ = MakePlainWindow();
    if (DirectDrawCreateEx(NULL, (void**)&dd_, IID_IDirectDraw7, NULL) != DD_OK) {
      ADD_FAILURE() << "no display object";
      return;
    }
    EXPECT_EQ(dd_->SetCooperativeLevel(window_, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE), DD_OK);
    EXPECT_EQ(dd_->SetDisplayMode(800, 600, (DWORD)bits, 0, 0), DD_OK);
    DDSURFACEDESC2 d;
    memset(&d, 0, sizeof d);
    d.dwSize = sizeof d;
    d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    d.dwWidth = (DWORD)w;
    d.dwHeight = (DWORD)h;
    d.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    if (dd_->CreateSurface(&d, &surface_, NULL) != DD_OK) {
      ADD_FAILURE() << "no surface of " << w << " by " << h << " at " << bits << " bits";
      return;
    }
    if (bits == 8) {
      PALETTEENTRY entries[256] = {};
      if (palette) memcpy(entries, palette, sizeof entries);
      EXPECT_EQ(dd_->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, entries, &palette_, NULL), DD_OK);
      if (palette_) {
        EXPECT_EQ(surface_->SetPalette(palette_), DD_OK);
      }
    }
    Write([&](BYTE* row, int) { memset(row, fill, (size_t)w * bits / 8); });
  }
  ~SurfaceCanvas() {
    GiveBackDc();
    if (surface_) surface_->Release();
    if (palette_) palette_->Release();
    if (dd_) dd_->Release();
    DestroyWindow(window_);
  }
  SurfaceCanvas(const SurfaceCanvas&) = delete;
  SurfaceCanvas& operator=(const SurfaceCanvas&) = delete;

  // The surface's device context, taken when the last one was given back.
  HDC Dc() {
    if (!dc_ && surface_) {
      EXPECT_EQ(surface_->GetDC(&dc_), DD_OK);
    }
    read_ = false;
    return dc_;
  }
  DWORD At(int x, int y) {
    Read();
    const BYTE* p = pixels_.data() + (size_t)y * width * (bits_ / 8) + (size_t)x * (bits_ / 8);
    DWORD v = 0;
    memcpy(&v, p, bits_ / 8);
    return v;
  }
  void FillWith(DWORD v) {
    Write([&](BYTE* row, int) {
      for (int x = 0; x < width; x++) memcpy(row + x * (bits_ / 8), &v, bits_ / 8);
    });
  }
  // The bounding box of pixels that are not `background`: left, top, right, bottom (inclusive).
  std::vector<int> Box(DWORD background) {
    std::vector<int> b = {width, height, -1, -1};
    for (int y = 0; y < height; y++)
      for (int x = 0; x < width; x++)
        if (At(x, y) != background) {
          b[0] = std::min(b[0], x), b[1] = std::min(b[1], y);
          b[2] = std::max(b[2], x), b[3] = std::max(b[3], y);
        }
    return b;
  }
  const int width, height;

 private:
  void GiveBackDc() {
    if (dc_) {
      EXPECT_EQ(surface_->ReleaseDC(dc_), DD_OK);
    }
    dc_ = NULL;
  }
  template <typename F>
  void Write(F row) {
    GiveBackDc();
    read_ = false;
    if (!surface_) return;
    DDSURFACEDESC2 d;
    memset(&d, 0, sizeof d);
    d.dwSize = sizeof d;
    ASSERT_EQ(surface_->Lock(NULL, &d, DDLOCK_WAIT, NULL), DD_OK);
    for (int y = 0; y < height; y++) row(static_cast<BYTE*>(d.lpSurface) + (size_t)y * d.lPitch, y);
    surface_->Unlock(NULL);
  }
  void Read() {
    if (read_) return;
    pixels_.assign((size_t)width * height * (bits_ / 8), 0);
    Write([&](BYTE* row, int y) { memcpy(pixels_.data() + (size_t)y * width * (bits_ / 8), row, (size_t)width * (bits_ / 8)); });
    read_ = true;
  }

  int bits_;
  HWND window_ = NULL;
  IDirectDraw7* dd_ = NULL;
  IDirectDrawSurface7* surface_ = NULL;
  IDirectDrawPalette* palette_ = NULL;
  HDC dc_ = NULL;
  bool read_ = false;
  std::vector<BYTE> pixels_;
};
