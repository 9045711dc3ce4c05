/*
 * Builds an uncompressed bitmap file in memory and writes it out in one go. The headers come first
 * and take their sizes from the arguments, not from the data. Whoever calls PutHeaders must
 * therefore append exactly the promised bytes: the colour table for 8 bits, then the padded rows.
 */
#include "bitmap_files.h"

#include <cstdio>

void Put16(std::vector<uint8_t>& out, unsigned v) {
  out.push_back((uint8_t)(v & 0xFF));
  out.push_back((uint8_t)((v >> 8) & 0xFF));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutHeaders(std::vector<uint8_t>& out, int width, int height, int bits, uint32_t rowBytes) {
  // 14 + 40 bytes of headers; 8 bits add 256 colours of 4 bytes.
  uint32_t offBits = 54 + (bits == 8 ? 1024 : 0);
  uint32_t imageBytes = rowBytes * (uint32_t)height;
  out.push_back('B');
  out.push_back('M');
  Put32(out, offBits + imageBytes);
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, offBits);
  Put32(out, 40);
  Put32(out, (uint32_t)width);
  Put32(out, (uint32_t)height);
  Put16(out, 1);
  Put16(out, (unsigned)bits);
  Put32(out, 0);
  Put32(out, imageBytes);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, bits == 8 ? 256 : 0);
  Put32(out, 0);
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so that the file is closed even after a short write; it also reports
  // failures in flushing.
  return std::fclose(f) == 0 && ok;
}

bool Write24(const std::string& path, const Image& image) {
  // Rows are padded to a multiple of 4: 10 pixels take 30 bytes, and 33 & ~3 gives 32.
  uint32_t rowBytes = ((uint32_t)image.width * 3 + 3) & ~3u;
  std::vector<uint8_t> out;
  PutHeaders(out, image.width, image.height, 24, rowBytes);
  for (int y = image.height - 1; y >= 0; y--) {
    const uint8_t* row = &image.rgb[(size_t)y * image.width * 3];
    for (int x = 0; x < image.width; x++) {
      out.push_back(row[x * 3 + 2]);
      out.push_back(row[x * 3 + 1]);
      out.push_back(row[x * 3]);
    }
    for (uint32_t pad = (uint32_t)image.width * 3; pad < rowBytes; pad++) out.push_back(0);
  }
  return WriteFile(path, out);
}
