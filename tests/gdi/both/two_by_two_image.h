// A 2 by 2 bitmap for the transfer's tests.
#pragma once

#include <vector>

#include "platform.h"

// Builds a bitmap in memory as StretchDIBits takes it: a header with room for 256 colour entries
// in info, and the pixels in rows. The same four colours are stored at 8, 16, 24 or 32 bits, in
// either row order, so one set of expected pixels serves them all.
struct Image {
  // A 2 by 2 bitmap: top row red, white; bottom row magenta, black.
  explicit Image(int bits, bool topDown = false) : info(sizeof(BITMAPINFOHEADER) + 1024, 0) {
    BITMAPINFOHEADER& h = *reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    h.biSize = sizeof h;
    h.biWidth = 2;
    // A negative height marks the top row as stored first.
    h.biHeight = topDown ? -2 : 2;
    h.biPlanes = 1;
    h.biBitCount = (WORD)bits;
    struct Rgb { BYTE r, g, b; } top[2] = {{255, 0, 0}, {255, 255, 255}}, bottom[2] = {{255, 0, 255}, {0, 0, 0}};
    RGBQUAD* table = reinterpret_cast<RGBQUAD*>(info.data() + sizeof h);
    // RGBQUAD lists blue first, so this is red, then white.
    table[5] = RGBQUAD{0, 0, 255, 0}, table[6] = RGBQUAD{255, 255, 255, 0};
    table[7] = RGBQUAD{255, 0, 255, 0}, table[8] = RGBQUAD{0, 0, 0, 0};
    // Rows are padded to 4 bytes: 6 bytes at 24 bits become 8.
    size_t rowBytes = (2 * bits / 8 + 3) & ~3u;
    rows.assign(rowBytes * 2, 0);
    auto put = [&](int storedRow, const Rgb* line, int firstIndex) {
      BYTE* p = rows.data() + storedRow * rowBytes;
      for (int x = 0; x < 2; x++) {
        const Rgb& c = line[x];
        if (bits == 8) p[x] = (BYTE)(firstIndex + x);
        if (bits == 16) {
          // Five bits a channel: red gives 0x7C00.
          WORD v = (WORD)((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
          p[2 * x] = (BYTE)v, p[2 * x + 1] = (BYTE)(v >> 8);
        }
        if (bits == 24) p[3 * x] = c.b, p[3 * x + 1] = c.g, p[3 * x + 2] = c.r;
        if (bits == 32) p[4 * x] = c.b, p[4 * x + 1] = c.g, p[4 * x + 2] = c.r, p[4 * x + 3] = 0x77;
      }
    };
    // Indices 5 and 6 are the top row's table entries, 7 and 8 the bottom's.
    put(topDown ? 0 : 1, top, 5);
    put(topDown ? 1 : 0, bottom, 7);
  }
  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
  std::vector<BYTE> info;
  std::vector<BYTE> rows;  // exactly the rows: anything read beyond is caught by the sanitizer
};
