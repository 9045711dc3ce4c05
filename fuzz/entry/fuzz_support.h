// What the fuzz entries share: a scratch directory for the files they hand to the readers,
// a small display to draw on, and a reader of fuzzed values.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "video/video.h"

// Enters a scratch directory of this process (made once, removed at exit) that holds
// data/palette.bmp, and writes the bytes to the named file there.
void EnterScratchDirectory();
void WriteScratchFile(const char* name, const uint8_t* data, size_t size);

// A display of the given size and depth on the real layer, without a window; released by
// StopFuzzDisplay.
bool StartFuzzDisplay(int width, int height, int bits);
void StopFuzzDisplay();

// A bottom-up bitmap file of the given depth, with a colour table for 8 bits; the pixels
// are a pattern with the transparent colour in it.
std::vector<uint8_t> PatternBitmap(int width, int height, int bits);

// Values taken from the input in turn; zeros once it is used up.
struct FuzzInput {
  const uint8_t* data;
  size_t size;
  size_t at;

  FuzzInput(const uint8_t* d, size_t n) : data(d), size(n), at(0) {}
  bool Empty() const { return at >= size; }
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  uint32_t Word32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; i++) v |= (uint32_t)Byte() << (8 * i);
    return v;
  }
  // A coordinate or size: mostly near the surfaces, sometimes at the edges of the int range.
  int Coord(int screen);
};
