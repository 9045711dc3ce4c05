// Writes the program's icon file: one 32 by 32, 16-colour image from the icon picture that
// the window icon is made of. Runs on the build machine; the resource script of the Windows
// build takes its output.
#include <cstdio>
#include <cstring>

#include "icon_picture.h"

static_assert(ICON_SIZE == 32, "the icon resource is 32 by 32");

static void Put16(FILE* f, unsigned v) {
  std::fputc(v & 0xFF, f);
  std::fputc((v >> 8) & 0xFF, f);
}

static void Put32(FILE* f, unsigned v) {
  Put16(f, v & 0xFFFF);
  Put16(f, v >> 16);
}

static int Nibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon OUTPUT.ico\n");
    return 2;
  }
  for (int y = 0; y < 32; ++y) {
    if (std::strlen(IconRows[y]) != 32) return std::fprintf(stderr, "row %d is not 32 pixels\n", y), 1;
    for (int x = 0; x < 32; ++x)
      if (Nibble(IconRows[y][x]) < 0) return std::fprintf(stderr, "row %d: bad digit\n", y), 1;
  }
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) return std::perror(argv[1]), 1;

  const unsigned pixelBytes = 32 * 32 / 2, maskBytes = 32 * 4;
  const unsigned imageBytes = 40 + 16 * 4 + pixelBytes + maskBytes;
  // Icon directory: reserved, type 1 (icon), one image.
  Put16(f, 0);
  Put16(f, 1);
  Put16(f, 1);
  // Its entry: width, height, colours, reserved, planes, bits, size, offset.
  std::fputc(32, f);
  std::fputc(32, f);
  std::fputc(16, f);
  std::fputc(0, f);
  Put16(f, 1);
  Put16(f, 4);
  Put32(f, imageBytes);
  Put32(f, 6 + 16);
  // The image: an information header whose height counts the pixel rows and the mask rows.
  Put32(f, 40);
  Put32(f, 32);
  Put32(f, 64);
  Put16(f, 1);
  Put16(f, 4);
  Put32(f, 0);
  Put32(f, pixelBytes + maskBytes);
  for (int i = 0; i < 4; ++i) Put32(f, 0);
  for (unsigned rgb : IconPalette) Put32(f, rgb);  // 0x00RRGGBB is the file's blue, green, red, 0
  // Pixel rows bottom row first, two pixels a byte, high nibble on the left.
  for (int y = 31; y >= 0; --y)
    for (int x = 0; x < 32; x += 2) std::fputc(Nibble(IconRows[y][x]) << 4 | Nibble(IconRows[y][x + 1]), f);
  // The mask: every pixel opaque.
  for (unsigned i = 0; i < maskBytes; ++i) std::fputc(0, f);
  return std::fclose(f) == 0 ? 0 : 1;
}
