/*
 * Gives the fuzz entries their surroundings: a scratch directory, a display of a chosen size and
 * depth, bitmaps built in memory, and coordinates drawn from input bytes with a leaning to edge
 * values. The directory is made once per process and removed at exit; WriteScratchFile and
 * StartFuzzDisplay both enter it first, so relative file names resolve there. StopFuzzDisplay
 * undoes StartFuzzDisplay but leaves the directory in place. A failed mkdtemp, chdir or write
 * aborts the process, so it cannot pass for a result.
 */
#include "fuzz/entry/fuzz_support.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>

#include "testing/seam.h"

namespace {

std::string Scratch;

// Runs at exit, where an exception would end the process, so errors go into a code that is
// dropped.
void RemoveScratch() {
  std::error_code ignored;
  if (!Scratch.empty()) std::filesystem::remove_all(Scratch, ignored);
}

// Stores the lowest byte first, as BMP headers need: 1078 in four bytes is 36 04 00 00. The vector
// must already reach past at + bytes.
void Put(std::vector<uint8_t>& f, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) f[at + i] = (uint8_t)(v >> (8 * i));
}

}  // namespace

void EnterScratchDirectory() {
  if (Scratch.empty()) {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_scratch_XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer with its
    // own terminator.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == NULL) {
      perror("mkdtemp");
      abort();
    }
    Scratch = name.data();
    atexit(RemoveScratch);
    std::filesystem::create_directory(Scratch + "/data");
    std::vector<uint8_t> palette = PatternBitmap(1, 1, 8);
    std::string path = Scratch + "/data/palette.bmp";
    FILE* f = fopen(path.c_str(), "wb");
    if (f == NULL || fwrite(palette.data(), 1, palette.size(), f) != palette.size()) abort();
    fclose(f);
  }
  // A failed step is recorded, never shown; the tests end the platform, and with it the
  // recording, after each test.
  TestRecordMessageBoxes();
  if (chdir(Scratch.c_str()) != 0) abort();
}

void WriteScratchFile(const char* name, const uint8_t* data, size_t size) {
  EnterScratchDirectory();
  FILE* f = fopen(name, "wb");
  if (f == NULL) abort();
  // An empty input still leaves an empty file.
  if (size > 0 && fwrite(data, 1, size, f) != size) abort();
  fclose(f);
}

bool StartFuzzDisplay(int width, int height, int bits) {
  EnterScratchDirectory();
  ScreenWidth = width;
  ScreenHeight = height;
  AppActive = 1;
  return InitDirectDraw(NULL, bits);
}

void StopFuzzDisplay() { ReleaseDirectDraw(); }

std::vector<uint8_t> PatternBitmap(int width, int height, int bits) {
  // BMP rows are padded to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes and are
  // stored in 12.
  size_t rowBytes = ((size_t)width * bits / 8 + 3) & ~(size_t)3;
  // The pixels follow 54 bytes of headers and, at 8 bits, 256 palette entries of 4 bytes: 54 +
  // 1024 = 1078.
  size_t start = bits == 8 ? 1078 : 54;
  std::vector<uint8_t> f(start + rowBytes * height, 0);
  f[0] = 'B', f[1] = 'M';
  Put(f, 2, (uint32_t)f.size(), 4);
  Put(f, 10, (uint32_t)start, 4);
  Put(f, 14, 40, 4);
  Put(f, 18, (uint32_t)width, 4);
  Put(f, 22, (uint32_t)height, 4);
  Put(f, 26, 1, 2);
  Put(f, 28, (uint32_t)bits, 2);
  Put(f, 34, (uint32_t)(rowBytes * height), 4);
  if (bits == 8) {
    // Entry i is (i, 255 - i, i / 2), entry 254 magenta.
    for (int i = 0; i < 256; i++) {
      f[54 + 4 * i] = (uint8_t)(i / 2);
      f[54 + 4 * i + 1] = (uint8_t)(255 - i);
      f[54 + 4 * i + 2] = (uint8_t)i;
    }
    f[54 + 4 * 254] = 255, f[54 + 4 * 254 + 1] = 0, f[54 + 4 * 254 + 2] = 255;
  }
  for (int y = 0; y < height; y++) {
    uint8_t* row = &f[start + (size_t)y * rowBytes];
    for (int x = 0; x < width; x++) {
      bool key = (x + y) % 3 == 0;
      uint8_t r = key ? 255 : (uint8_t)(x * 37), g = key ? 0 : (uint8_t)(y * 53), b = key ? 255 : (uint8_t)(x ^ y);
      switch (bits) {
        case 8: row[x] = key ? 254 : (uint8_t)(x * 7 + y); break;
        // Five bits for each colour, red highest; magenta becomes 0x7C1F.
        case 16: Put(f, start + (size_t)y * rowBytes + 2 * x, (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3), 2); break;
        case 24: row[3 * x] = b, row[3 * x + 1] = g, row[3 * x + 2] = r; break;
        default: row[4 * x] = b, row[4 * x + 1] = g, row[4 * x + 2] = r, row[4 * x + 3] = 0; break;
      }
    }
  }
  return f;
}

// First bytes below 0x80 give -24 to 103, those up to 0xBF pick an edge value by their low four
// bits (0x87 gives the screen size itself), and the rest take a whole 32-bit value from the input.
int FuzzInput::Coord(int screen) {
  uint8_t kind = Byte();
  switch (kind >> 6) {
    case 0:
    case 1: return (int)(kind & 0x7F) - 24;
    case 2: {
      const int edges[16] = {INT_MIN, INT_MIN + 1, -1,         0,          1,          INT_MAX,     INT_MAX - 1, screen,
                             screen - 1, screen + 1, -screen, 2 * screen, 1 << 30, -(1 << 30), 65536, -65536};
      return edges[kind & 15];
    }
    default: return (int)Word32();
  }
}
