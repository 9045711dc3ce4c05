// Bitmap files as the generators write them: 24-bit pictures and the headers of any depth.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // top row first, 3 bytes a pixel: red, green, blue
  void Resize(int w, int h) {
    width = w;
    height = h;
    rgb.assign((size_t)w * h * 3, 0);
  }
  void Set(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    size_t i = ((size_t)y * width + x) * 3;
    rgb[i] = r;
    rgb[i + 1] = g;
    rgb[i + 2] = b;
  }
};

// Little-endian fields.
void Put16(std::vector<uint8_t>& out, unsigned v);
void Put32(std::vector<uint8_t>& out, uint32_t v);
// File header and 40-byte information header; rows are stored bottom row first.
void PutHeaders(std::vector<uint8_t>& out, int width, int height, int bits, uint32_t rowBytes);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool Write24(const std::string& path, const Image& image);
