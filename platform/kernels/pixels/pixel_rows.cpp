/*
 * Converts, widens and key-copies rows of 16-bit and 32-bit pixels, with plain loops that define
 * the result and vector routines that give the same pixels faster. The entry points at the end
 * choose a routine by the processor, the channel shifts and the shape of the scale, and fall back
 * to the plain loops when no vector routine fits. PrepareRowScale must fill a RowScale before the
 * scaling functions read it: its column table serves the plain loop and the row ends, its group
 * tables serve the vector loops. Scale565Row joins widening and conversion in one pass, and
 * reports false where that pass can't run.
 */
#include "pixels/pixel_rows.h"

#include <string.h>

#include "seam_points.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PIXEL_ROWS_X86 1
#endif
#ifdef __wasm_simd128__
#include <wasm_simd128.h>
#define PIXEL_ROWS_WASM 1
#endif

namespace {

// The scalar conversion, used for arbitrary shifts and for the pixels left over after the vector
// loops, so those loops must match it bit for bit. A count of 0 writes nothing.
void Convert565Plain(const uint16_t* s, uint32_t* out, int count, RgbShifts f) {
  int rs = f.red, gs = f.green, bs = f.blue;  // locals: out cannot change them
  for (int x = 0; x < count; x++) {
    uint32_t p = s[x];
    uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    // The top bits are repeated below so that the full range is reached: 31 becomes 248 | 7 = 255,
    // where the shift alone would stop at 248, and 16 becomes 128 | 4 = 132.
    r = (r << 3) | (r >> 2);
    g = (g << 2) | (g >> 4);
    b = (b << 3) | (b >> 2);
    out[x] = (r << rs) | (g << gs) | (b << bs);
  }
}

#ifdef PIXEL_ROWS_X86

// The processor is asked once and the answer kept in the static; the seam's limit is tested
// outside it, so the limit isn't frozen into the kept answer.
bool HasAvx2() {
  static const bool yes = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
  return yes && SeamPixelCodeLimit >= 2;
}

// Needs only level 1 of the limit where AVX2 needs 2, so a limit of 1 turns AVX2 off and leaves
// SSSE3 on.
bool HasSsse3() {
  static const bool yes = (__builtin_cpu_init(), __builtin_cpu_supports("ssse3"));
  return yes && SeamPixelCodeLimit >= 1;
}

// The channels are widened in 16-bit lanes by multiplications: for a 5-bit r at bits 11-15,
// ((r << 11) * 264) >> 16 = (r * 33) >> 2 = (r << 3) | (r >> 2); for a 6-bit g at bits 5-10,
// ((g << 5) * 8320) >> 16 = (g * 65) >> 4 = (g << 2) | (g >> 4); blue is moved to red's bits.
// low holds green and the channel at shift 0, high the one at shift 16.
void Convert565Sse2(const uint16_t* s, uint32_t* out, int count, bool redHigh) {
  const __m128i maskR = _mm_set1_epi16((short)0xF800), maskG = _mm_set1_epi16(0x07E0);
  const __m128i mulR = _mm_set1_epi16(264), mulG = _mm_set1_epi16(8320);
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
    // The high half of an unsigned product does the widening: red 31 is 0xF800, and 63488 * 264 >>
    // 16 = 255. A signed multiply would take the lane's top bit for a sign and spoil reds of 16
    // and up.
    __m128i r = _mm_mulhi_epu16(_mm_and_si128(p, maskR), mulR);
    __m128i g = _mm_mulhi_epu16(_mm_and_si128(p, maskG), mulG);
    // Blue needs no mask, as the shift by 11 pushes red and green out of the 16-bit lane.
    __m128i b = _mm_mulhi_epu16(_mm_slli_epi16(p, 11), mulR);
    __m128i low = _mm_or_si128(_mm_slli_epi16(g, 8), redHigh ? b : r);
    __m128i high = redHigh ? r : b;
    // Interleaving puts each low lane under its high lane, making low | high << 16. Pure red
    // 0xF800 with redHigh has low 0 and high 255, so the pixel is 0x00FF0000.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_unpacklo_epi16(low, high));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 4), _mm_unpackhi_epi16(low, high));
  }
  // The 0 to 7 pixels left over; redHigh is turned back into the shifts it stands for.
  Convert565Plain(s + x, out + x, count - x, redHigh ? RgbShifts{16, 8, 0} : RgbShifts{0, 8, 16});
}

// The target attribute lets this one function use AVX2 whatever the rest of the program is built
// for, so it may be called only after HasAvx2 has said yes.
__attribute__((target("avx2"))) void Convert565Avx2(const uint16_t* s, uint32_t* out, int count, bool redHigh) {
  const __m256i maskR = _mm256_set1_epi16((short)0xF800), maskG = _mm256_set1_epi16(0x07E0);
  const __m256i mulR = _mm256_set1_epi16(264), mulG = _mm256_set1_epi16(8320);
  int x = 0;
  for (; x + 16 <= count; x += 16) {
    __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
    __m256i r = _mm256_mulhi_epu16(_mm256_and_si256(p, maskR), mulR);
    __m256i g = _mm256_mulhi_epu16(_mm256_and_si256(p, maskG), mulG);
    __m256i b = _mm256_mulhi_epu16(_mm256_slli_epi16(p, 11), mulR);
    __m256i low = _mm256_or_si256(_mm256_slli_epi16(g, 8), redHigh ? b : r);
    __m256i high = redHigh ? r : b;
    __m256i first = _mm256_unpacklo_epi16(low, high);  // pixels 0-3 and 8-11
    __m256i second = _mm256_unpackhi_epi16(low, high); // pixels 4-7 and 12-15
    // AVX2 unpacks within each 128-bit half, so storing first as it is would put pixels 8-11 right
    // after 0-3. 0x20 joins the two lower halves (pixels 0-7), 0x31 the two upper ones (8-15).
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_permute2x128_si256(first, second, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x + 8), _mm256_permute2x128_si256(first, second, 0x31));
  }
  Convert565Plain(s + x, out + x, count - x, redHigh ? RgbShifts{16, 8, 0} : RgbShifts{0, 8, 16});
}

// Each group of 8 output pixels is one load of 8 source pixels and one permutation by the group's
// offsets. Doubling a row gives the first group start 0 and offsets 0 0 1 1 2 2 3 3. The load
// takes all 8 pixels even where fewer are used, which is why the source must be readable past its
// end.
__attribute__((target("avx2"))) void ScaleRow32Avx2(const RowScale& scale, const uint32_t* source, uint32_t* out) {
  int groups = (int)scale.groupStarts.size();
  const int* starts = scale.groupStarts.data();
  const __m256i* offsets = reinterpret_cast<const __m256i*>(scale.groupOffsets.data());
  int i = 0;
  // A positive blockStep implies at least 8 groups, so the four starts and four offset vectors
  // read here exist.
  if (scale.blockStep > 0) {
    __m256i o0 = _mm256_loadu_si256(offsets), o1 = _mm256_loadu_si256(offsets + 1);
    __m256i o2 = _mm256_loadu_si256(offsets + 2), o3 = _mm256_loadu_si256(offsets + 3);
    // These distances hold for every block, because BuildRowScale has checked that each start lies
    // blockStep after the one four groups before it.
    int s1 = starts[1] - starts[0], s2 = starts[2] - starts[0], s3 = starts[3] - starts[0];
    const uint32_t* block = source + starts[0];
    for (; i + 4 <= groups; i += 4, block += scale.blockStep) {
      uint32_t* o = out + i * 8;
      __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block));
      __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + s1));
      __m256i v2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + s2));
      __m256i v3 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + s3));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), _mm256_permutevar8x32_epi32(v0, o0));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + 8), _mm256_permutevar8x32_epi32(v1, o1));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + 16), _mm256_permutevar8x32_epi32(v2, o2));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + 24), _mm256_permutevar8x32_epi32(v3, o3));
    }
  }
  // Takes the up to 3 groups after the last whole block, or all of them when the scale has no
  // repeating blocks.
  for (; i < groups; i++) {
    __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + starts[i]));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i * 8),
                        _mm256_permutevar8x32_epi32(v, _mm256_loadu_si256(offsets + i)));
  }
  // Groups are made only for whole runs of 8, so the last width % 8 pixels go through the column
  // table.
  for (int x = groups * 8; x < scale.width; x++) out[x] = source[scale.columns[(size_t)x]];
}

// The 4-group pattern in 16-bit pixels: two groups of 8 to a register, one byte shuffle each.
struct Widen16Blocks {
  __m256i first, second;  // the byte shuffles of groups 0-1 and 2-3
  int s1, s2, s3;         // where groups 1 to 3 start, from group 0
};

// Reads the shuffles and starts of groups 0 to 3 without a check: callers must have seen blockStep
// > 0. One 256-bit load covers two groups, at 16 shuffle bytes each.
__attribute__((target("avx2"))) inline Widen16Blocks PrepareWiden16(const RowScale& scale) {
  const int* starts = scale.groupStarts.data();
  const __m256i* bytes = reinterpret_cast<const __m256i*>(scale.groupBytes16.data());
  return Widen16Blocks{_mm256_loadu_si256(bytes), _mm256_loadu_si256(bytes + 1), starts[1] - starts[0],
                       starts[2] - starts[0], starts[3] - starts[0]};
}

// The 32 widened pixels of the block of 4 groups that starts at block.
__attribute__((target("avx2"))) inline void WidenBlock16(const Widen16Blocks& w, const uint16_t* block, __m256i* pixels0,
                                                         __m256i* pixels16) {
  // Each load is 8 source pixels for one group. Two groups then share a register, one per 128-bit
  // half, which suits the byte shuffle: it can't cross halves, and each group's byte indices count
  // from its own start.
  __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
  __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + w.s1));
  __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + w.s2));
  __m128i v3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + w.s3));
  *pixels0 = _mm256_shuffle_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(v0), v1, 1), w.first);
  *pixels16 = _mm256_shuffle_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(v2), v3, 1), w.second);
}

// Only for a scale with blockStep > 0, as the shuffles of the first 4 groups are reused for every
// block.
__attribute__((target("avx2"))) void ScaleRow16Avx2(const RowScale& scale, const uint16_t* source, uint16_t* out) {
  int groups = (int)scale.groupStarts.size();
  Widen16Blocks w = PrepareWiden16(scale);
  const uint16_t* block = source + scale.groupStarts[0];
  int i = 0;
  for (; i + 4 <= groups; i += 4, block += scale.blockStep) {
    __m256i pixels0, pixels16;
    WidenBlock16(w, block, &pixels0, &pixels16);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i * 8), pixels0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i * 8 + 16), pixels16);
  }
  // Starts at i * 8, not groups * 8: up to 3 groups that don't fill a block are done here too, so
  // at most 31 pixels.
  for (int x = i * 8; x < scale.width; x++) out[x] = source[scale.columns[(size_t)x]];
}

// 16 widened 5-6-5 pixels to 32 bits, stored once or twice: Convert565Avx2's steps on a
// register.
template <bool Twice>
__attribute__((target("avx2"))) inline void Store565As32(__m256i p, bool redHigh, uint32_t* out, uint32_t* second) {
  const __m256i maskR = _mm256_set1_epi16((short)0xF800), maskG = _mm256_set1_epi16(0x07E0);
  const __m256i mulR = _mm256_set1_epi16(264), mulG = _mm256_set1_epi16(8320);
  __m256i r = _mm256_mulhi_epu16(_mm256_and_si256(p, maskR), mulR);
  __m256i g = _mm256_mulhi_epu16(_mm256_and_si256(p, maskG), mulG);
  __m256i b = _mm256_mulhi_epu16(_mm256_slli_epi16(p, 11), mulR);
  __m256i low = _mm256_or_si256(_mm256_slli_epi16(g, 8), redHigh ? b : r);
  __m256i high = redHigh ? r : b;
  __m256i first = _mm256_unpacklo_epi16(low, high), rest = _mm256_unpackhi_epi16(low, high);
  __m256i pixels0 = _mm256_permute2x128_si256(first, rest, 0x20), pixels8 = _mm256_permute2x128_si256(first, rest, 0x31);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), pixels0);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8), pixels8);
  // Twice is a template parameter, so the single-row version carries no test in its loop and never
  // touches second, which is NULL there.
  if (Twice) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(second), pixels0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(second + 8), pixels8);
  }
}

// ScaleRow16Avx2's widening fed straight into the conversion: the widened row never goes
// through memory, and a repeated window row costs two more stores instead of a pass.
template <bool Twice>
__attribute__((target("avx2"))) void Scale565Avx2(const RowScale& scale, const uint16_t* source, bool redHigh,
                                                  uint32_t* out, uint32_t* second) {
  int groups = (int)scale.groupStarts.size();
  Widen16Blocks w = PrepareWiden16(scale);
  const uint16_t* block = source + scale.groupStarts[0];
  int step = scale.blockStep;  // a local: the stores cannot change it
  int i = 0;
  for (; i + 4 <= groups; i += 4, block += step) {
    __m256i pixels0, pixels16;
    WidenBlock16(w, block, &pixels0, &pixels16);
    int x = i * 8;
    Store565As32<Twice>(pixels0, redHigh, out + x, Twice ? second + x : NULL);
    Store565As32<Twice>(pixels16, redHigh, out + x + 16, Twice ? second + x + 16 : NULL);
  }
  RgbShifts shifts = redHigh ? RgbShifts{16, 8, 0} : RgbShifts{0, 8, 16};
  for (int x = i * 8; x < scale.width; x++) {
    // Converted one pixel at a time, since neighbouring output pixels may read the same source
    // column.
    Convert565Plain(&source[scale.columns[(size_t)x]], &out[x], 1, shifts);
    if (Twice) second[x] = out[x];
  }
}

// Works group by group with each group's own shuffle, so it needs groups but no repeating blocks.
// Offsets of at most 7 give byte indices of at most 15, which stay inside the loaded register.
__attribute__((target("ssse3"))) void ScaleRow16Ssse3(const RowScale& scale, const uint16_t* source, uint16_t* out) {
  int groups = (int)scale.groupStarts.size();
  for (int i = 0; i < groups; i++) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + scale.groupStarts[(size_t)i]));
    __m128i at = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&scale.groupBytes16[(size_t)i * 16]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i * 8), _mm_shuffle_epi8(v, at));
  }
  for (int x = groups * 8; x < scale.width; x++) out[x] = source[scale.columns[(size_t)x]];
}

__attribute__((target("avx2"))) void KeyedRows16Avx2(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch,
                                                     int width, int height, uint16_t key) {
  const __m256i keys = _mm256_set1_epi16((short)key);
  // Pitches are in bytes, so the rows are stepped as byte pointers and cast to 16-bit pixels only
  // inside the loop.
  for (int y = 0; y < height; y++, dst += dstPitch, src += srcPitch) {
    uint16_t* d = reinterpret_cast<uint16_t*>(dst);
    const uint16_t* s = reinterpret_cast<const uint16_t*>(src);
    int x = 0;
    for (; x + 16 <= width; x += 16) {
      __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
      __m256i clear = _mm256_cmpeq_epi16(v, keys);
      // The mask has one bit per byte, two for each pixel, so 16 key pixels give 32 set bits.
      unsigned mask = (unsigned)_mm256_movemask_epi8(clear);
      if (mask == 0xFFFFFFFFu) continue;  // all key: the destination stays
      // Opaque and mixed runs alike are blended: one branch fewer to mispredict, which in
      // a frame keeps more of the destination's cache misses in flight.
      __m256i* to = reinterpret_cast<__m256i*>(d + x);
      // Where clear is set the destination's own pixel is chosen and written back unchanged;
      // elsewhere the source pixel goes in.
      _mm256_storeu_si256(to, _mm256_blendv_epi8(v, _mm256_loadu_si256(to), clear));
    }
    for (; x < width; x++) d[x] = (s[x] != key) ? s[x] : d[x];
  }
}

#endif

// The scalar keyed copy. It also stores to keyed pixels, giving them back their own value, so the
// destination must be writable over the whole rectangle.
void KeyedRows16Plain(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int width, int height,
                      uint16_t key) {
  for (int y = 0; y < height; y++, dst += dstPitch, src += srcPitch) {
    uint16_t* d = reinterpret_cast<uint16_t*>(dst);
    const uint16_t* s = reinterpret_cast<const uint16_t*>(src);
    for (int x = 0; x < width; x++) d[x] = (s[x] != key) ? s[x] : d[x];  // a select: it vectorises
  }
}

#ifdef PIXEL_ROWS_WASM

// WebAssembly has one vector width, 8 pixels of 16 bits, chosen when the program is built.
// The channels are widened by shifts; low holds green and the channel at shift 0, high the
// one at shift 16, interleaved into 32-bit pixels.
void Convert565Wasm(const uint16_t* s, uint32_t* out, int count, bool redHigh) {
  const v128_t six = wasm_i16x8_splat(63), five = wasm_i16x8_splat(31);
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    v128_t p = wasm_v128_load(s + x);
    // The unsigned shift leaves only red's 5 bits, so red needs no mask; green still has red above
    // it and does.
    v128_t r = wasm_u16x8_shr(p, 11);
    v128_t g = wasm_v128_and(wasm_u16x8_shr(p, 5), six);
    v128_t b = wasm_v128_and(p, five);
    r = wasm_v128_or(wasm_i16x8_shl(r, 3), wasm_u16x8_shr(r, 2));
    g = wasm_v128_or(wasm_i16x8_shl(g, 2), wasm_u16x8_shr(g, 4));
    b = wasm_v128_or(wasm_i16x8_shl(b, 3), wasm_u16x8_shr(b, 2));
    v128_t low = wasm_v128_or(wasm_i16x8_shl(g, 8), redHigh ? b : r);
    v128_t high = redHigh ? r : b;
    // Indices 0-7 pick lanes of low and 8-15 lanes of high, so the pair 0, 8 builds pixel 0 as low
    // | high << 16.
    wasm_v128_store(out + x, wasm_i16x8_shuffle(low, high, 0, 8, 1, 9, 2, 10, 3, 11));
    wasm_v128_store(out + x + 4, wasm_i16x8_shuffle(low, high, 4, 12, 5, 13, 6, 14, 7, 15));
  }
  Convert565Plain(s + x, out + x, count - x, redHigh ? RgbShifts{16, 8, 0} : RgbShifts{0, 8, 16});
}

void KeyedRows16Wasm(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int width, int height,
                     uint16_t key) {
  const v128_t keys = wasm_i16x8_splat((int16_t)key);
  for (int y = 0; y < height; y++, dst += dstPitch, src += srcPitch) {
    uint16_t* d = reinterpret_cast<uint16_t*>(dst);
    const uint16_t* s = reinterpret_cast<const uint16_t*>(src);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
      v128_t v = wasm_v128_load(s + x);
      v128_t clear = wasm_i16x8_eq(v, keys);
      // Bitselect takes its first operand where the mask is set, so key pixels keep the
      // destination.
      wasm_v128_store(d + x, wasm_v128_bitselect(wasm_v128_load(d + x), v, clear));
    }
    for (; x < width; x++) d[x] = (s[x] != key) ? s[x] : d[x];
  }
}

#endif

// Follows the column table alone, so it serves narrowed rows as well as widened ones and reads no
// source pixel beyond those listed.
template <typename T>
void ScaleRowPlain(const RowScale& scale, const T* source, T* out) {
  const int* columns = scale.columns.data();
  for (int x = 0; x < scale.width; x++) out[x] = source[columns[x]];
}

}  // namespace

void Convert565Row(const uint16_t* s, uint32_t* out, int count, RgbShifts shifts) {
#ifdef PIXEL_ROWS_X86
  // The vector routines know just two layouts, green at 8 with red and blue at 0 and 16 either way
  // round; other shifts take the plain loop.
  bool redHigh = shifts.red == 16 && shifts.green == 8 && shifts.blue == 0;
  bool redLow = shifts.red == 0 && shifts.green == 8 && shifts.blue == 16;
  if ((redHigh || redLow) && SeamPixelCodeLimit >= 1) {  // SSE2: every x86-64 has it
    if (HasAvx2())
      Convert565Avx2(s, out, count, redHigh);
    else
      Convert565Sse2(s, out, count, redHigh);
    return;
  }
#endif
#ifdef PIXEL_ROWS_WASM
  bool redHigh = shifts.red == 16 && shifts.green == 8 && shifts.blue == 0;
  bool redLow = shifts.red == 0 && shifts.green == 8 && shifts.blue == 16;
  if ((redHigh || redLow) && SeamPixelCodeLimit >= 1) return Convert565Wasm(s, out, count, redHigh);
#endif
  Convert565Plain(s, out, count, shifts);
}

namespace {

// Fills the tables in stages and returns early when a stage doesn't apply, leaving the later ones
// empty or 0. The scaling functions read those states as a sign to use a simpler routine.
void BuildRowScale(RowScale* scale, int width, int sourceWidth) {
  scale->blockStep = 0;  // no blocks for a narrowed row either
  scale->columns.resize((size_t)width);
  // The product is taken in 64 bits, as two widths of 50000 would overflow an int. Widening 5
  // pixels to 8 gives columns 0 0 1 1 2 3 3 4; the last stays below sourceWidth because x stays
  // below width.
  for (int x = 0; x < width; x++) scale->columns[(size_t)x] = (int)((long long)x * sourceWidth / width);
  scale->groupStarts.clear();
  scale->groupOffsets.clear();
  scale->groupBytes16.clear();
  // Narrowing can spread 8 output pixels over more than 8 source pixels: 16 to 8 gives offsets up
  // to 14, beyond what one load holds.
  if (width < sourceWidth) return;  // narrowed rows have no groups: each pixel alone
  for (int g = 0; g + 8 <= width; g += 8) {
    int start = scale->columns[(size_t)g];
    scale->groupStarts.push_back(start);
    for (int i = 0; i < 8; i++) {
      int offset = scale->columns[(size_t)(g + i)] - start;  // 0 to 7 when widening
      scale->groupOffsets.push_back(offset);
      // The two bytes of a 16-bit pixel: offset 3 becomes bytes 6 and 7.
      scale->groupBytes16.push_back((uint8_t)(2 * offset));
      scale->groupBytes16.push_back((uint8_t)(2 * offset + 1));
    }
  }
  // The 4-group pattern: each group k of a block starts blockStep source pixels after the
  // group 4 before it and reads the same offsets.
  size_t groups = scale->groupStarts.size();
  // With fewer than 8 groups there is no second whole block to repeat the first.
  if (groups < 8) return;
  // The pattern repeats when 32 * sourceWidth divides evenly by width. 640 to 1024 gives 32 * 640
  // / 1024 = 20, so each block starts 20 source pixels on; 640 to 1000 gives 20.48, and the checks
  // below leave blockStep at 0.
  int step = scale->groupStarts[4] - scale->groupStarts[0];
  for (size_t g = 4; g < groups; g++) {
    if (scale->groupStarts[g] - scale->groupStarts[g - 4] != step) return;
    for (size_t i = 0; i < 8; i++)
      if (scale->groupOffsets[g * 8 + i] != scale->groupOffsets[(g % 4) * 8 + i]) return;
  }
  // The step can itself be 0, as when one source pixel fills 64; the callers' blockStep > 0 tests
  // then choose the other routines.
  scale->blockStep = step;
}

}  // namespace

// Cheap to call for every row or frame, since unchanged widths return at once. The tables belong
// to the RowScale and are rebuilt in place when either width changes.
void PrepareRowScale(RowScale* scale, int width, int sourceWidth) {
  if (scale->width == width && scale->sourceWidth == sourceWidth) return;
  // Known by its widths only once whole: an allocation that fails on the way leaves it to be
  // made again by the next call.
  scale->width = scale->sourceWidth = 0;
  BuildRowScale(scale, width, sourceWidth);
  scale->width = width;
  scale->sourceWidth = sourceWidth;
}

void ScaleRow32(const RowScale& scale, const uint32_t* source, uint32_t* out) {
#ifdef PIXEL_ROWS_X86
  // Groups are missing for narrowed rows and for rows under 8 pixels, which go to the plain loop.
  if (!scale.groupStarts.empty() && HasAvx2()) return ScaleRow32Avx2(scale, source, out);
#endif
  ScaleRowPlain(scale, source, out);
}

void ScaleRow16(const RowScale& scale, const uint16_t* source, uint16_t* out) {
#ifdef PIXEL_ROWS_X86
  // AVX2 is used only for repeating blocks; other widened rows take the SSSE3 routine even on a
  // processor with AVX2.
  if (scale.blockStep > 0 && HasAvx2()) return ScaleRow16Avx2(scale, source, out);
  if (!scale.groupStarts.empty() && HasSsse3()) return ScaleRow16Ssse3(scale, source, out);
#endif
  ScaleRowPlain(scale, source, out);
}

bool Scale565Row(const RowScale& scale, const uint16_t* source, RgbShifts shifts, uint32_t* out, uint32_t* second) {
#ifdef PIXEL_ROWS_X86
  bool redHigh = shifts.red == 16 && shifts.green == 8 && shifts.blue == 0;
  bool redLow = shifts.red == 0 && shifts.green == 8 && shifts.blue == 16;
  // All the conditions are tested before anything is written, so a false return leaves both output
  // rows untouched.
  if ((redHigh || redLow) && scale.blockStep > 0 && HasAvx2()) {
    if (second)
      Scale565Avx2<true>(scale, source, redHigh, out, second);
    else
      Scale565Avx2<false>(scale, source, redHigh, out, NULL);
    return true;
  }
#endif
  (void)scale, (void)source, (void)shifts, (void)out, (void)second;
  return false;
}


void KeyedRows16(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int width, int height, uint16_t key) {
#ifdef PIXEL_ROWS_X86
  // There is no SSE version here: an x86 processor without AVX2, or one held below level 2 by the
  // limit, runs the plain loop.
  if (HasAvx2()) return KeyedRows16Avx2(dst, dstPitch, src, srcPitch, width, height, key);
#endif
#ifdef PIXEL_ROWS_WASM
  if (SeamPixelCodeLimit >= 1) return KeyedRows16Wasm(dst, dstPitch, src, srcPitch, width, height, key);
#endif
  KeyedRows16Plain(dst, dstPitch, src, srcPitch, width, height, key);
}
