// Row kernels over plain pixel memory, shared by the blitter and presentation: 5-6-5 to
// 32-bit conversion and nearest-pixel widening of a row. Each takes, at run time, the
// vector code the processor can run (SSE2 on every x86-64, AVX2 or SSSE3 where present);
// in WebAssembly the conversion and the keyed rows have SIMD code.
#pragma once

#include <stdint.h>

#include <vector>

// Where the 8-bit red, green and blue go in a 32-bit pixel (bit shifts).
struct RgbShifts {
  int red, green, blue;
};

// out[x] = the 5-6-5 pixel s[x] widened to 8 bits a channel: red (r << 3) | (r >> 2),
// green (g << 2) | (g >> 4), blue as red; the unused bits are 0.
void Convert565Row(const uint16_t* s, uint32_t* out, int count, RgbShifts shifts);

// The nearest source pixel of every destination pixel of a scaled row:
// column[x] = x * sourceWidth / width. A widened row also gets groups of 8 destination
// pixels that each read within 8 source pixels, for the vector path.
struct RowScale {
  int width = 0, sourceWidth = 0;
  std::vector<int> columns;
  std::vector<int> groupStarts;       // first source pixel of each group of 8
  std::vector<int32_t> groupOffsets;  // 8 per group, from its first source pixel
  std::vector<uint8_t> groupBytes16;  // 16 per group: byte shuffle of 16-bit pixels
  // When every run of 4 groups repeats the first 4, source pixels apart: that distance,
  // else 0. The vector path then keeps the 4 groups' offsets in registers.
  int blockStep = 0;
};
void PrepareRowScale(RowScale* scale, int width, int sourceWidth);

// out[x] = source[columns[x]] for the scale's width. The source row must stay readable
// 8 pixels past its width (callers pad it).
void ScaleRow32(const RowScale& scale, const uint32_t* source, uint32_t* out);
void ScaleRow16(const RowScale& scale, const uint16_t* source, uint16_t* out);

// A 5-6-5 row widened by the scale and converted to 32-bit pixels in one pass, written to
// out and, when second is not NULL, to second as well (a window row that repeats the one
// above). The source row must stay readable 8 pixels past its width. Returns false, having
// written nothing, when the processor, the shifts or the scale have no such pass; callers
// then widen with ScaleRow16 and convert with Convert565Row.
bool Scale565Row(const RowScale& scale, const uint16_t* source, RgbShifts shifts, uint32_t* out, uint32_t* second);

// A colour-keyed copy of rows of 16-bit pixels: source pixels equal to the key leave the
// destination as it is. On x86 runs of 16 that are all key never read it; in WebAssembly
// every run is blended, which is cheaper there than testing for all key.
void KeyedRows16(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int width, int height, uint16_t key);

// Tests may narrow the code the kernels pick to plain or SSSE3 (the seam's SeamPixelCodeLimit);
// in WebAssembly its SIMD code counts as SSSE3's level.
