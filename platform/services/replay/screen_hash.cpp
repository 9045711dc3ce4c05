// The frame log's hash of a screen: FNV-1a over 64-bit words (docs/replays.md gives the
// words), the same on every host, so that a page's frames and a native program's compare.
#include <string.h>

#include "replay/replay.h"

uint64_t ScreenHash(const PixelBuffer& screen) {
  const uint64_t Prime = 0x100000001b3ULL;
  uint64_t h = 0xcbf29ce484222325ULL;
  auto mix = [&](uint64_t word) { h = (h ^ word) * Prime; };
  mix((uint64_t)(uint32_t)screen.width | (uint64_t)(uint32_t)screen.height << 32);
  mix((uint64_t)(uint32_t)screen.bits);
  if (screen.pixels == nullptr || screen.width <= 0 || screen.height <= 0) return h;
  size_t rowBytes = (size_t)screen.width * (size_t)(screen.bits / 8);
  for (int y = 0; y < screen.height; y++) {
    const uint8_t* row = screen.pixels + (size_t)y * (size_t)screen.pitch;
    size_t x = 0;
    for (; x + 8 <= rowBytes; x += 8) {
      uint64_t w;
      memcpy(&w, row + x, 8);
      mix(w);
    }
    uint64_t tail = 0;
    for (size_t i = 0; x + i < rowBytes; i++) tail |= (uint64_t)row[x + i] << (8 * i);
    if (x < rowBytes) mix(tail);
  }
  if (screen.bits == 8 && screen.palette != nullptr)
    for (int i = 0; i < 256; i++) {
      const uint8_t* e = screen.palette + 4 * i;
      mix((uint64_t)e[0] | (uint64_t)e[1] << 8 | (uint64_t)e[2] << 16);
    }
  return h;
}
