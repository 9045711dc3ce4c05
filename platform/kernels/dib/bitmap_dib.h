// The device-independent bitmap as it lies in memory: the information header (the 12-byte
// core header, or one of 16 bytes and more whose first 40 bytes are the classic fields), the
// bit-field masks, the colour table and the rows. It depends on nothing else, so the bitmap
// files and the drawing device's transfer read bitmaps with one set of rules. All offsets
// count from the start of the information header.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace dib {

enum : uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, Bitfields = 3 };

const uint32_t CoreHeaderBytes = 12;
const uint32_t InfoHeaderBytes = 40;

struct Layout {
  uint32_t headerBytes;   // biSize
  bool core;              // the 12-byte header: 16-bit sizes, 3-byte colour-table entries
  int32_t width;
  int32_t height;         // negative: the top row is stored first
  uint32_t planes;
  uint32_t depth;         // bits per pixel
  uint32_t compression;
  uint32_t imageBytes;    // biSizeImage: the compressed size of a compressed image
  uint32_t colorsUsed;    // biClrUsed as stored
  uint32_t masksOffset;   // where the three bit-field masks lie
  uint32_t tableOffset;   // where the colour table starts
  uint32_t tableEntries;  // the entries it holds: biClrUsed, or 2^depth for depths up to 8; at most 256
  uint32_t entryBytes;    // 3 in a core header's table, else 4
};

// The layout from the first `bytes` bytes of an information header. False when they do not
// hold the whole header (a header of fewer than 12 bytes, or of 13 to 15, is never whole).
bool ReadLayout(const uint8_t* info, size_t bytes, Layout& layout);

inline uint32_t Rows(const Layout& l) { return l.height < 0 ? 0u - (uint32_t)l.height : (uint32_t)l.height; }

// Bytes of one stored row: width × depth bits, rounded up to whole 32-bit words.
inline uint64_t RowBytes(uint32_t width, uint32_t depth) { return ((uint64_t)width * depth + 31) / 32 * 4; }

// Bytes of pixel data the layout calls for from the first row on: the rows of an uncompressed
// image, the compressed size of any other.
inline uint64_t PixelBytes(const Layout& l) {
  if (l.compression == Rgb || l.compression == Bitfields) return RowBytes((uint32_t)l.width, l.depth) * Rows(l);
  return l.imageBytes;
}

// Bytes from the header's start to the end of the colour table (or of the masks).
uint64_t HeaderAndTableBytes(const Layout& l);

inline uint32_t ReadU32(const uint8_t* p) {
  return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}
inline uint32_t ReadU16(const uint8_t* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8; }

}  // namespace dib

namespace dib {

// One colour of a bit-field pixel: where its bits lie and how many there are.
struct Field {
  uint32_t mask;
  uint32_t shift;
  uint32_t bits;
};

// A bitmap ready to be drawn: its layout, colour table and masks, and for a compressed image
// the pixels its data sets, expanded. Rows are counted from the top of the image.
class Source {
 public:
  Source() = default;
  ~Source();
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  // False for a bitmap the drawing device does not draw, and when memory for the expansion
  // of a compressed image runs out. The header and table are read from `info`, `bits` is the
  // pixel data; a compressed image's data is read only up to its biSizeImage.
  bool Open(const uint8_t* info, const uint8_t* bits);

  uint32_t Width() const { return (uint32_t)layout_.width; }
  uint32_t Height() const { return Rows(layout_); }
  const Layout& layout() const { return layout_; }

  // Row y as red << 16 | green << 8 | blue. A 32-bit image whose masks are those of the
  // uncompressed layout keeps its fourth byte above them, which the platform copies onto
  // 32-bit surfaces; every other image has 0 there. `set` (where not null) is 0 for each
  // pixel a compressed image's data never reaches; those pixels have the colour of entry 0.
  void DecodeRow(uint32_t y, uint32_t* rgb, uint8_t* set) const;

 private:
  bool Expand();

  Layout layout_ = Layout();
  const uint8_t* bits_ = nullptr;
  uint64_t rowBytes_ = 0;
  uint32_t table_[256] = {};
  Field fields_[3] = {};
  bool whole32_ = false;  // 32-bit pixels that are 0xXXRRGGBB as they stand
  uint8_t* indices_ = nullptr;  // compressed images: one index per pixel, top row first
  uint8_t* set_ = nullptr;
};

// Whether the drawing device draws bitmaps of this layout at all.
bool Drawable(const Layout& layout);

}  // namespace dib
