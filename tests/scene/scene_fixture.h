// A scene on the real video layer at 800 by 600 by 16 bits, with the clock advancing 1 ms a
// read so that the frame's busy wait ends at once, and helpers that read back what a frame
// drew on the screen surface.
#pragma once

#include <unistd.h>

#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/seam.h"
#include "scene/scene.h"
#include "video/video.h"

// A copy of a 16-bit surface's pixels.
struct SurfacePixels {
  int width = 0, height = 0;
  std::vector<WORD> pixels;
  WORD At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

inline SurfacePixels CopySurface(IDirectDrawSurface7* surface, int width) {
  SurfacePixels copy;
  int pitch = 0, height = 0;
  if (!surface || !GetSurfacePitch(surface, pitch, height)) return copy;
  const BYTE* memory = (const BYTE*)LockSurface(surface);
  if (!memory) return copy;
  copy.width = width;
  copy.height = height;
  for (int y = 0; y < height; y++) {
    const WORD* row = (const WORD*)(memory + (size_t)y * pitch);
    copy.pixels.insert(copy.pixels.end(), row, row + width);
  }
  UnlockSurface(surface);
  return copy;
}

class SceneTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, chdir(GAME_SOURCE_DIR));  // the sheets are read from data/
    TestSetClock(1000, 1);
    for (int key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) TestSetKeyHeld(key, false);
    ScreenWidth = 800;
    ScreenHeight = 600;
    AppActive = 1;
    ASSERT_TRUE(InitDirectDraw(MainWindow, 16));
    InitGame();
    ASSERT_NE(nullptr, pStarSheet);
    ASSERT_NE(nullptr, pShipSheet);
    stars_ = CopySurface(pStarSheet, 48);
    ships_ = CopySurface(pShipSheet, 576);
  }
  void TearDown() override { ReleaseDirectDraw(); }

  // Every opaque pixel of the sheet's rectangle shows on the screen at (x, y).
  bool CellShown(const SurfacePixels& sheet, int x, int y, int left, int top, int width, int height) {
    SurfacePixels screen = CopySurface(pScreen, ScreenWidth);
    int opaque = 0;
    for (int j = 0; j < height; j++) {
      for (int i = 0; i < width; i++) {
        WORD p = sheet.At(left + i, top + j);
        if (p == ColorKey) continue;
        opaque++;
        if (screen.At(x + i, y + j) != p) return false;
      }
    }
    return opaque > 0;
  }
  bool StarCellShown(int x, int y, int phase) { return CellShown(stars_, x, y, phase * 16, 0, 16, 16); }
  bool ShipFrameShown(int x, int y, int k) { return CellShown(ships_, x, y, (k % 8) * 72, (k / 8) * 64, 72, 64); }

  std::vector<PixelColor> ReadBox(int x, int y, int width, int height) {
    std::vector<PixelColor> box;
    for (int j = 0; j < height; j++)
      for (int i = 0; i < width; i++) box.push_back(ReadPixel(x + i, y + j));
    return box;
  }
  // A text's box as PrintText draws it at (x, y) on the bare background.
  std::vector<PixelColor> TextAsDrawn(int x, int y, const char* text) {
    FillRectangle(0, 0, ScreenWidth, ScreenHeight, ColorBackground);
    PrintText(x, y, 12, 0x28FFFF, text);
    return ReadBox(x, y, 60, 14);
  }

  SurfacePixels stars_, ships_;
};
