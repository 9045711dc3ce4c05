// Shared set-up of the video tests: a display of 800 by 600, surface pixel access through
// the layer, and a temporary working directory for files.
#pragma once

#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/seam.h"
#include "video/video.h"

inline DWORD SurfacePixel(IDirectDrawSurface7* s, int x, int y) {
  DDSURFACEDESC2 d;
  memset(&d, 0, sizeof d);
  d.dwSize = sizeof d;
  EXPECT_EQ(s->Lock(NULL, &d, DDLOCK_WAIT, NULL), DD_OK);
  const BYTE* row = static_cast<const BYTE*>(d.lpSurface) + (size_t)y * d.lPitch;
  DWORD v = 0;
  switch (d.ddpfPixelFormat.dwRGBBitCount) {
    case 8: v = row[x]; break;
    case 16: v = reinterpret_cast<const WORD*>(row)[x]; break;
    default: v = reinterpret_cast<const DWORD*>(row)[x]; break;
  }
  s->Unlock(NULL);
  return v;
}

inline void SetSurfacePixel(IDirectDrawSurface7* s, int x, int y, DWORD v) {
  DDSURFACEDESC2 d;
  memset(&d, 0, sizeof d);
  d.dwSize = sizeof d;
  ASSERT_EQ(s->Lock(NULL, &d, DDLOCK_WAIT, NULL), DD_OK);
  BYTE* row = static_cast<BYTE*>(d.lpSurface) + (size_t)y * d.lPitch;
  switch (d.ddpfPixelFormat.dwRGBBitCount) {
    case 8: row[x] = (BYTE)v; break;
    case 16: reinterpret_cast<WORD*>(row)[x] = (WORD)v; break;
    default: reinterpret_cast<DWORD*>(row)[x] = v; break;
  }
  s->Unlock(NULL);
}

inline void FillSurface(IDirectDrawSurface7* s, DWORD v) {
  DDBLTFX fx;
  memset(&fx, 0, sizeof fx);
  fx.dwSize = sizeof fx;
  fx.dwFillColor = v;
  ASSERT_EQ(s->Blt(NULL, NULL, NULL, DDBLT_COLORFILL | DDBLT_WAIT, &fx), DD_OK);
}

// Every pixel of the surface's top-left w x h area that differs from `background`.
inline std::vector<std::pair<int, int>> ChangedPixels(IDirectDrawSurface7* s, int w, int h, DWORD background) {
  std::vector<std::pair<int, int>> changed;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (SurfacePixel(s, x, y) != background) changed.push_back({x, y});
  return changed;
}

// A palette whose entry i is (i, 255 - i, i / 2), except 254, which is magenta.
inline std::vector<BYTE> TestPaletteTable() {
  std::vector<BYTE> table(1024);
  for (int i = 0; i < 256; i++) {
    table[4 * i] = (BYTE)(i / 2);
    table[4 * i + 1] = (BYTE)(255 - i);
    table[4 * i + 2] = (BYTE)i;
    table[4 * i + 3] = 0;
  }
  table[4 * 254] = 255, table[4 * 254 + 1] = 0, table[4 * 254 + 2] = 255;
  return table;
}

inline void Put16(std::vector<BYTE>& f, size_t at, unsigned v) {
  f[at] = (BYTE)v, f[at + 1] = (BYTE)(v >> 8);
}
inline void Put32(std::vector<BYTE>& f, size_t at, unsigned v) {
  for (int i = 0; i < 4; i++) f[at + i] = (BYTE)(v >> (8 * i));
}
inline unsigned Get16(const std::vector<BYTE>& f, size_t at) { return f[at] | f[at + 1] << 8; }
inline unsigned Get32(const std::vector<BYTE>& f, size_t at) {
  return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | (unsigned)f[at + 3] << 24;
}

// A bottom-up bitmap file; rows are given top row first, width x bytes per pixel each.
inline std::vector<BYTE> BitmapFile(int width, int height, int bits, const std::vector<std::vector<BYTE>>& rows,
                                    const std::vector<BYTE>& table = {}) {
  size_t rowBytes = ((size_t)width * bits / 8 + 3) & ~(size_t)3;
  size_t off = bits == 8 ? 1078 : 54;
  std::vector<BYTE> f(off + rowBytes * height, 0);
  f[0] = 'B', f[1] = 'M';
  Put32(f, 2, (unsigned)f.size());
  Put32(f, 10, (unsigned)off);
  Put32(f, 14, 40);
  Put32(f, 18, (unsigned)width);
  Put32(f, 22, (unsigned)height);
  Put16(f, 26, 1);
  Put16(f, 28, (unsigned)bits);
  Put32(f, 34, (unsigned)(rowBytes * height));
  if (bits == 8) {
    std::vector<BYTE> t = table.empty() ? TestPaletteTable() : table;
    memcpy(&f[54], t.data(), 1024);
  }
  for (int r = 0; r < height; r++) memcpy(&f[off + (size_t)(height - 1 - r) * rowBytes], rows[r].data(), rows[r].size());
  return f;
}

inline void WriteBytesFile(const std::string& path, const std::vector<BYTE>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

inline std::vector<BYTE> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A fresh working directory with data/ below it, and the framework's settings as the program
// starts with them (an earlier test of the process may have changed them).
class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/video_test_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir = name;
    std::filesystem::create_directory(dir + "/data");
    ASSERT_EQ(chdir(dir.c_str()), 0);
    ScreenWidth = 800;
    ScreenHeight = 600;
    ScreenBits = 16;
    SurfaceMemory = 3;
    memset(PaletteEntries, 0, sizeof PaletteEntries);
    AppActive = 1;
    TestRecordMessageBoxes();
  }
  void TearDown() override {
    ReleaseDirectDraw();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  void WritePalette() { WriteBytesFile("data/palette.bmp", BitmapFile(1, 1, 8, {{0}})); }
  void StartDisplay(int bits) {
    if (bits == 8) WritePalette();
    ASSERT_TRUE(InitDirectDraw(NULL, bits));
  }
  std::string dir;
};
