// Compares the conformance pictures of two platforms region by region (conformance/comparison.h)
// and prints the table.
//
// Usage: compare_screens REFERENCE.bmp OURS.bmp [DIFFERENCES.bmp]
// Exits 0 when the pictures conform, 1 when not, 2 on a bad file or layout. The differences
// file shows equal pixels dimmed and differing ones red.
#include <cstdio>
#include <string>
#include <vector>

#include "conformance/comparison.h"

namespace {

using comparison::Height;
using comparison::Picture;
using comparison::Width;

// Reads the whole file before parsing, because ParsePicture first checks the total length against
// FileSize; a read that stops early therefore ends as a refused picture. The reason for a failure
// goes to stderr here, so the caller only needs the result.
bool ReadPicture(const char* path, Picture& picture) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return std::perror(path), false;
  std::vector<unsigned char> data;
  unsigned char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.insert(data.end(), buffer, buffer + n);
  std::fclose(f);
  std::string error;
  if (comparison::ParsePicture(data, picture, error)) return true;
  std::fprintf(stderr, "%s: %s\n", path, error.c_str());
  return false;
}

void WriteDifferences(const char* path, const Picture& a, const Picture& b) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return;
  // Rows in a BMP file are padded to a multiple of 4 bytes. Width * 3 is 2400, already such a
  // multiple, so the rows need no padding; another Width might.
  const unsigned rowBytes = Width * 3, size = 54 + rowBytes * Height;
  unsigned char header[54] = {'B', 'M'};
  // Stores v low byte first. Header fields that are never put, such as the compression, stay zero
  // from the initialiser.
  auto put = [&](int offset, unsigned v, int bytes) {
    for (int i = 0; i < bytes; i++) header[offset + i] = (unsigned char)(v >> (8 * i));
  };
  put(2, size, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, Width, 4);
  put(22, Height, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, rowBytes * Height, 4);
  std::fwrite(header, 1, sizeof header, f);
  std::vector<unsigned char> row(rowBytes);
  // The positive height in the header means the bottom row is stored first, while At counts rows
  // from the top.
  for (int y = Height - 1; y >= 0; y--) {
    for (int x = 0; x < Width; x++) {
      comparison::Rgb c = comparison::RgbOf(a.At(x, y));
      unsigned char* p = &row[x * 3];
      // Compares the raw 16-bit values, so a difference in the top bit, which RgbOf drops, also
      // shows red.
      if (a.At(x, y) != b.At(x, y)) {
        p[0] = 0, p[1] = 0, p[2] = 255;
      } else {
        // A 5-bit channel shifted by 2 reaches at most 31 * 4 = 124, under half brightness, so the
        // full red of 255 stands out. Bytes go blue, green, red.
        p[0] = (unsigned char)(c.b << 2), p[1] = (unsigned char)(c.g << 2), p[2] = (unsigned char)(c.r << 2);
      }
    }
    std::fwrite(row.data(), 1, row.size(), f);
  }
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: compare_screens REFERENCE.bmp OURS.bmp [DIFFERENCES.bmp]\n");
    return 2;
  }
  std::string error;
  // Checked before any picture is read: a pixel in two overlapping regions would be counted in
  // both rows.
  if (!comparison::RegionsDisjoint(error)) return std::fprintf(stderr, "%s\n", error.c_str()), 2;
  Picture reference, ours;
  if (!ReadPicture(argv[1], reference) || !ReadPicture(argv[2], ours)) return 2;
  if (argc == 4) WriteDifferences(argv[3], reference, ours);

  bool conforms = true;
  std::printf("%-34s %-6s %7s %7s  %s\n", "region", "kind", "pixels", "differ", "result");
  for (const comparison::Row& row : comparison::Compare(reference, ours)) {
    std::printf("%-34s %-6s %7d %7d  %s\n", row.name.c_str(), row.kind.c_str(), row.pixels, row.differ,
                row.result.c_str());
    // Differing KNOWN rows keep conforms true, so they are printed without changing the verdict.
    conforms = conforms && row.conforms;
  }
  std::printf("%s\n", conforms ? "The pictures conform." : "The pictures DO NOT conform.");
  return conforms ? 0 : 1;
}
