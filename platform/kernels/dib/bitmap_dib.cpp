#include "dib/bitmap_dib.h"

namespace dib {

bool ReadLayout(const uint8_t* info, size_t bytes, Layout& l) {
  if (bytes < 4) return false;
  l = Layout();
  l.headerBytes = ReadU32(info);
  if (l.headerBytes > bytes || (l.headerBytes != CoreHeaderBytes && l.headerBytes < 16)) return false;
  l.core = l.headerBytes == CoreHeaderBytes;
  if (l.core) {
    l.width = (int32_t)ReadU16(info + 4);
    l.height = (int32_t)ReadU16(info + 6);
    l.planes = ReadU16(info + 8);
    l.depth = ReadU16(info + 10);
    l.entryBytes = 3;
  } else {
    // A header shorter than 40 bytes leaves the fields it does not wholly hold zero.
    uint8_t h[InfoHeaderBytes] = {};
    for (uint32_t i = 0; i < InfoHeaderBytes && i < (l.headerBytes & ~3u); i++) h[i] = info[i];
    l.width = (int32_t)ReadU32(h + 4);
    l.height = (int32_t)ReadU32(h + 8);
    l.planes = ReadU16(h + 12);
    l.depth = ReadU16(h + 14);
    l.compression = ReadU32(h + 16);
    l.imageBytes = ReadU32(h + 20);
    l.colorsUsed = ReadU32(h + 32);
    l.entryBytes = 4;
  }
  // The masks follow a 40-byte header; larger headers hold them at the same place.
  l.masksOffset = InfoHeaderBytes;
  l.tableOffset = l.headerBytes + (l.compression == Bitfields && l.headerBytes == InfoHeaderBytes ? 12 : 0);
  uint32_t entries = l.colorsUsed;
  if (l.depth <= 8) {
    uint32_t full = 1u << l.depth;
    if (entries == 0 || entries > full) entries = full;
  }
  l.tableEntries = entries > 256 ? 256 : entries;
  return true;
}

uint64_t HeaderAndTableBytes(const Layout& l) {
  uint64_t end = (uint64_t)l.tableOffset + (uint64_t)l.tableEntries * l.entryBytes;
  if (l.compression == Bitfields && end < l.masksOffset + 12ull) end = l.masksOffset + 12ull;
  return end;
}

}  // namespace dib

#include <new>
#include <string.h>

namespace dib {

namespace {

Field FieldOf(uint32_t mask) {
  Field f = {mask, 0, 0};
  if (mask == 0) return f;
  while (!(mask >> f.shift & 1)) f.shift++;
  while (f.shift + f.bits < 32 && (mask >> (f.shift + f.bits) & 1)) f.bits++;
  return f;
}

// A field's value widened or cut to 8 bits, as the platform does it: a field of 8 bits or
// more gives its top 8; a narrower one is followed by its own top bits once (3 bits abc give
// abcabc00, 1 bit a gives aa000000).
uint32_t Widen(uint32_t pixel, const Field& f) {
  if (f.bits == 0) return 0;
  uint32_t v = (pixel & f.mask) >> f.shift;
  if (f.bits >= 8) return (v >> (f.bits - 8)) & 0xFF;
  uint32_t high = v << (8 - f.bits);
  uint32_t again = 2 * f.bits >= 8 ? v >> (2 * f.bits - 8) : v << (8 - 2 * f.bits);
  return (high | again) & 0xFF;
}

}  // namespace

bool Drawable(const Layout& l) {
  if (l.width <= 0 || l.height == 0) return false;
  if (!l.core && l.headerBytes < InfoHeaderBytes) return false;
  switch (l.compression) {
    case Rgb: return l.depth == 1 || l.depth == 4 || l.depth == 8 || l.depth == 16 || l.depth == 24 || l.depth == 32;
    case Rle8: return l.depth == 8 && l.height > 0;
    case Rle4: return l.depth == 4 && l.height > 0;
    case Bitfields: return l.depth == 16 || l.depth == 32;
    default: return false;
  }
}

Source::~Source() {
  delete[] indices_;
  delete[] set_;
}

bool Source::Open(const uint8_t* info, const uint8_t* bits) {
  if (!ReadLayout(info, (size_t)-1, layout_) || !Drawable(layout_)) return false;
  bits_ = bits;
  rowBytes_ = RowBytes((uint32_t)layout_.width, layout_.depth);
  const uint8_t* table = info + layout_.tableOffset;
  for (uint32_t i = 0; i < layout_.tableEntries && layout_.depth <= 8; i++) {
    const uint8_t* e = table + i * layout_.entryBytes;
    table_[i] = (uint32_t)e[2] << 16 | (uint32_t)e[1] << 8 | e[0];
  }
  uint32_t masks[3];
  if (layout_.compression == Bitfields) {
    for (int i = 0; i < 3; i++) masks[i] = ReadU32(info + layout_.masksOffset + 4 * i);
  } else if (layout_.depth == 16) {
    masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  } else {
    masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
  }
  for (int i = 0; i < 3; i++) fields_[i] = FieldOf(masks[i]);
  whole32_ = layout_.depth == 32 && masks[0] == 0xFF0000 && masks[1] == 0x00FF00 && masks[2] == 0x0000FF;
  if (layout_.compression == Rle8 || layout_.compression == Rle4) return Expand();
  return true;
}

// Runs, end of line, end of image, delta moves and literal runs, from the bottom row up.
// Pixels past the right edge are dropped; the data ends at biSizeImage at the latest.
bool Source::Expand() {
  uint64_t pixels = (uint64_t)Width() * Height();
  if (pixels > ((uint64_t)1 << 31)) return false;
  indices_ = new (std::nothrow) uint8_t[pixels];
  set_ = new (std::nothrow) uint8_t[pixels];
  if (indices_ == nullptr || set_ == nullptr) return false;
  memset(indices_, 0, pixels);
  memset(set_, 0, pixels);
  const bool four = layout_.compression == Rle4;
  const uint8_t* p = bits_;
  const uint8_t* end = bits_ + layout_.imageBytes;
  uint32_t x = 0, row = 0;  // row counted from the bottom
  const uint32_t width = Width(), height = Height();
  // Pixel i of a run or literal of n pixels from x; only those on the image are visited, so
  // runs past a row's end cost nothing.
  auto put = [&](uint32_t n, auto pixel) {
    if (row < height && x < width) {
      uint32_t inside = width - x < n ? width - x : n;
      uint64_t at = (uint64_t)(height - 1 - row) * width + x;
      for (uint32_t i = 0; i < inside; i++) {
        indices_[at + i] = pixel(i);
        set_[at + i] = 1;
      }
    }
    x += n;
  };
  // The platform expands 4-bit data a byte at a time: a run that ends inside a byte also
  // writes the byte's other pixel, with the next pixel the run would have had, though it
  // does not count as set.
  auto spill = [&](uint8_t index) {
    if (four && (x & 1) && x < width && row < height) indices_[(uint64_t)(height - 1 - row) * width + x] = index;
  };
  while (end - p >= 2 && row < height) {
    uint8_t count = p[0], value = p[1];
    p += 2;
    if (count > 0) {
      put(count, [&](uint32_t i) { return (uint8_t)(four ? (i & 1 ? value & 15 : value >> 4) : value); });
      spill(count & 1 ? value & 15 : value >> 4);
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      row++;
    } else if (value == 1) {  // end of image
      break;
    } else if (value == 2) {  // delta
      if (end - p < 2) break;
      x += p[0];
      row += p[1];
      p += 2;
    } else {  // literal pixels, padded to a 16-bit boundary
      uint32_t bytes = four ? (value + 1) / 2 : value;
      if ((uint64_t)(end - p) < bytes) break;
      put(value, [&](uint32_t i) { return (uint8_t)(four ? (i & 1 ? p[i / 2] & 15 : p[i / 2] >> 4) : p[i]); });
      if (value & 1) spill(p[value / 2] & 15);
      p += (bytes + 1) & ~1u;
      if (p > end) p = end;
    }
  }
  return true;
}

void Source::DecodeRow(uint32_t y, uint32_t* rgb, uint8_t* set) const {
  const uint32_t width = Width();
  if (indices_ != nullptr) {
    const uint8_t* index = indices_ + (uint64_t)y * width;
    for (uint32_t x = 0; x < width; x++) rgb[x] = table_[index[x]];
    if (set != nullptr) memcpy(set, set_ + (uint64_t)y * width, width);
    return;
  }
  if (set != nullptr) memset(set, 1, width);
  uint32_t stored = layout_.height > 0 ? Height() - 1 - y : y;
  const uint8_t* r = bits_ + stored * rowBytes_;
  switch (layout_.depth) {
    case 1:
    case 4:
    case 8: {
      uint32_t d = layout_.depth, perByte = 8 / d, mask = (1u << d) - 1;
      for (uint32_t x = 0; x < width; x++) {
        uint32_t shift = 8 - d - (x % perByte) * d;
        rgb[x] = table_[(r[x / perByte] >> shift) & mask];
      }
      return;
    }
    case 24:
      for (uint32_t x = 0; x < width; x++) rgb[x] = (uint32_t)r[3 * x + 2] << 16 | (uint32_t)r[3 * x + 1] << 8 | r[3 * x];
      return;
    default:
      if (whole32_) {
        for (uint32_t x = 0; x < width; x++) rgb[x] = ReadU32(r + 4 * x);
        return;
      }
      for (uint32_t x = 0; x < width; x++) {
        uint32_t p = layout_.depth == 16 ? ReadU16(r + 2 * x) : ReadU32(r + 4 * x);
        rgb[x] = Widen(p, fields_[0]) << 16 | Widen(p, fields_[1]) << 8 | Widen(p, fields_[2]);
      }
  }
}

}  // namespace dib
