// The fuzz targets by name, and the seeds of their corpora.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <filesystem>

#include "fuzz/entry/fuzz_entry.h"
#include "fuzz/entry/fuzz_support.h"

// Maps target names to entry functions and builds the inputs each corpus starts from. The table
// and the name tests in FuzzSeeds are separate lists tied by the same strings, so a target added
// only to the table is found but gets no seeds. Seeds follow the layout their entry parses, such
// as 16 control bytes ahead of a wave file, and come from generated data or from files on disk.
const FuzzTarget FuzzTargets[] = {
    {"bitmap_load", FuzzBitmapLoad}, {"bitmap_size", FuzzBitmapSize}, {"palette", FuzzPalette},
    {"wave_file", FuzzWaveFile},     {"sound_load", FuzzSoundLoad},   {"copies", FuzzCopies},
    {"fills", FuzzFills},            {"pixels", FuzzPixels},          {"blits", FuzzBlits},
    {"text", FuzzText},              {"recording", FuzzRecording},
};
// A namespace-scope const is local to its source file unless declared extern first; the
// declaration in fuzz_entry.h is what lets other files link to it.
const int FuzzTargetCount = sizeof FuzzTargets / sizeof FuzzTargets[0];

const FuzzTarget* FindFuzzTarget(const std::string& name) {
  for (const FuzzTarget& t : FuzzTargets)
    if (name == t.name) return &t;
  return NULL;
}

namespace {

typedef std::vector<uint8_t> Bytes;

// A file that can't be opened and an empty one both give an empty vector.
Bytes FileBytes(const std::string& path) {
  Bytes bytes;
  FILE* f = fopen(path.c_str(), "rb");
  if (f == NULL) return bytes;
  uint8_t chunk[4096];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  fclose(f);
  return bytes;
}

// Stores v with its low byte first and doesn't grow f, so at + bytes must already lie within it.
// For example, 22050 (0x5622) in 4 bytes becomes 22 56 00 00.
void Put(Bytes& f, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) f[at + i] = (uint8_t)(v >> (8 * i));
}

// Eight reading steps, then a canonical wave file declaring `declared` data bytes.
Bytes WaveSeed(int bits, int channels, size_t samples, uint32_t declared, const Bytes& steps) {
  Bytes f(steps);
  // Both wave entries cut off exactly 16 bytes before the file, so shorter steps are padded with
  // zeros.
  f.resize(16, 0);
  size_t start = f.size();
  f.resize(start + 44 + samples);
  // w points into f's storage and holds only while f is not resized again.
  uint8_t* w = &f[start];
  memcpy(w, "RIFF", 4);
  memcpy(w + 8, "WAVEfmt ", 8);
  memcpy(w + 36, "data", 4);
  Put(f, start + 4, 36 + declared, 4);
  Put(f, start + 16, 16, 4);
  Put(f, start + 20, 1, 2);
  Put(f, start + 22, (uint32_t)channels, 2);
  Put(f, start + 24, 22050, 4);
  Put(f, start + 28, 22050u * channels * bits / 8, 4);
  Put(f, start + 32, (uint32_t)(channels * bits / 8), 2);
  Put(f, start + 34, (uint32_t)bits, 2);
  Put(f, start + 40, declared, 4);
  for (size_t i = 0; i < samples; i++) w[44 + i] = (uint8_t)(i * 11);
  return f;
}

// Depth, screen size, three sheet sizes, then one step of each kind with small values.
Bytes DrawingSeed(int depth, int steps, int argumentBytes) {
  Bytes f = {(uint8_t)depth, 39, 29, 47, 15, 15, 15, 71, 63};
  for (int s = 0; s < steps; s++) {
    f.push_back((uint8_t)s);
    // Values stay between 20 and 59: argument 3 of step 1 gives 20 + (39 + 7) % 40 = 26.
    for (int a = 0; a < argumentBytes; a++) f.push_back((uint8_t)(20 + (a * 13 + s * 7) % 40));
  }
  return f;
}

// The files of one folder of the corpus of real files beside the project (../shared/corpus,
// found from the data folder), in name order; none where it is absent.
std::vector<Bytes> CorpusFiles(const std::string& dataDir, const char* folder) {
  std::vector<std::string> paths;
  std::error_code error;
  std::filesystem::path root = std::filesystem::path(dataDir) / ".." / ".." / "shared" / "corpus" / folder;
  for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file(error)) paths.push_back(it->path().string());
  // Directory iteration has no defined order; sorting keeps the seed numbering the same from run
  // to run.
  std::sort(paths.begin(), paths.end());
  std::vector<Bytes> files;
  for (const std::string& path : paths) files.push_back(FileBytes(path));
  return files;
}

}  // namespace

std::vector<Bytes> FuzzSeeds(const std::string& name, const std::string& dataDir) {
  std::vector<Bytes> seeds;
  if (name == "bitmap_load" || name == "bitmap_size" || name == "palette") {
    for (const char* file : {"star.bmp", "palette.bmp"}) {
      Bytes b = FileBytes(dataDir + "/" + file);
      if (!b.empty()) seeds.push_back(b);
    }
    for (int bits : {8, 16, 24, 32}) seeds.push_back(PatternBitmap(5, 3, bits));
    for (const Bytes& b : CorpusFiles(dataDir, "bmp")) seeds.push_back(b);
  } else if (name == "sound_load") {
    Bytes play = {1, 0x22, 0x56, 0, 0, 0x10, 0x27, 0, 0, 0xE8, 0x03, 1, 0x00, 0x08, 0, 0};
    for (const Bytes& w : CorpusFiles(dataDir, "wav")) {
      seeds.push_back(play);
      seeds.back().insert(seeds.back().end(), w.begin(), w.end());
    }
    seeds.push_back(WaveSeed(8, 1, 3000, 3000, play));
    seeds.push_back(WaveSeed(16, 2, 4000, 4000, play));
    // Declares 900 data bytes but holds 100, so the file ends before its data chunk does.
    seeds.push_back(WaveSeed(16, 1, 100, 900, play));
  } else if (name == "wave_file") {
    // On the first seed's 300 bytes, the steps read 200, then the 100 left, rewind, and ask for
    // 302 to get 300 and 2 of silence. A read at the end must leave its buffer alone. After
    // reopening, reads of 175 and 124 stop one byte short of the end.
    Bytes steps = {0, 200, 1, 128, 2, 0, 1, 130, 0, 255, 3, 0, 5, 3, 1, 127};
    seeds.push_back(WaveSeed(8, 1, 300, 300, steps));
    seeds.push_back(WaveSeed(16, 2, 256, 1000, steps));
    // The reverse case: 10 bytes follow the header but 4 are declared, so FuzzWaveFile expects a
    // data size of 4.
    seeds.push_back(WaveSeed(8, 2, 10, 4, steps));
    for (const Bytes& w : CorpusFiles(dataDir, "wav")) {
      seeds.push_back(steps);
      seeds.back().insert(seeds.back().end(), w.begin(), w.end());
    }
  } else if (name == "copies") {
    for (int depth = 0; depth < 3; depth++) seeds.push_back(DrawingSeed(depth, 4, 10));
  } else if (name == "fills") {
    for (int depth = 0; depth < 3; depth++) seeds.push_back(DrawingSeed(depth, 10, 18));
  } else if (name == "pixels") {
    for (int depth = 0; depth < 3; depth++) seeds.push_back(DrawingSeed(depth, 4, 6));
  } else if (name == "text") {
    for (int depth = 0; depth < 3; depth++) seeds.push_back(DrawingSeed(depth, 3, 12));
  } else if (name == "recording") {
    seeds.push_back(RecordingSeed());
  } else if (name == "blits") {
    for (int depth = 0; depth < 3; depth++) seeds.push_back(DrawingSeed(depth, 4, 24));
  }
  return seeds;
}
