// Wave files made by the tests, in a temporary directory of their own.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform.h"

// Writes the low `size` bytes of the value, lowest first: 1000 in two bytes is E8 03. The vector
// must already reach offset + size, as nothing here makes it grow.
inline void PutLittleEndian(std::vector<BYTE>& bytes, size_t offset, DWORD value, int size) {
  for (int i = 0; i < size; i++) bytes[offset + i] = (BYTE)(value >> (8 * i));
}

// A plain format record (16 bytes, or more with zeros after it).
inline std::vector<BYTE> FormatRecord(WORD tag, WORD channels, DWORD rate, WORD bits, size_t bytes = 16) {
  std::vector<BYTE> f(bytes, 0);
  PutLittleEndian(f, 0, tag, 2);
  PutLittleEndian(f, 2, channels, 2);
  PutLittleEndian(f, 4, rate, 4);
  // Bytes per second, then bytes per frame: 16-bit stereo at 22050 gives 88200 and 4.
  PutLittleEndian(f, 8, rate * channels * bits / 8, 4);
  PutLittleEndian(f, 12, channels * bits / 8, 2);
  PutLittleEndian(f, 14, bits, 2);
  return f;
}

// The canonical 44-byte header, declaring `declaredSize` data bytes, then the samples.
inline std::vector<BYTE> WaveBytes(WORD bits, WORD channels, DWORD rate, const std::vector<BYTE>& samples,
                                   DWORD declaredSize) {
  // Sized by the samples given, not by declaredSize, so a test can make a header that promises
  // more or less than the file holds.
  std::vector<BYTE> bytes(44 + samples.size());
  memcpy(&bytes[0], "RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
  PutLittleEndian(bytes, 4, 36 + declaredSize, 4);
  memcpy(&bytes[8], "WAVEfmt ", 8);
  PutLittleEndian(bytes, 16, 16, 4);
  std::vector<BYTE> format = FormatRecord(WAVE_FORMAT_PCM, channels, rate, bits);
  std::copy(format.begin(), format.end(), bytes.begin() + 20);
  memcpy(&bytes[36], "data", 4);
  PutLittleEndian(bytes, 40, declaredSize, 4);
  std::copy(samples.begin(), samples.end(), bytes.begin() + 44);
  return bytes;
}

// The honest header: it declares just the bytes that follow.
inline std::vector<BYTE> WaveBytes(WORD bits, WORD channels, DWORD rate, const std::vector<BYTE>& samples) {
  return WaveBytes(bits, channels, rate, samples, (DWORD)samples.size());
}

// Sample bytes that differ from their neighbours: 1, 8, 15 ...
inline std::vector<BYTE> Pattern(size_t count) {
  std::vector<BYTE> bytes(count);
  // The cast wraps at 256: byte 36 is 253 and byte 37 is 4. As 7 is odd, values repeat only after
  // 256 bytes, so a read from a slightly wrong offset shows.
  for (size_t i = 0; i < count; i++) bytes[i] = (BYTE)(1 + 7 * i);
  return bytes;
}

class WaveFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the directory's name over the X's, so this must be a writable array, and it
    // is copied only after the call.
    char pattern[] = "/tmp/sound_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(directory); }

  std::string Write(const std::string& name, const std::vector<BYTE>& bytes) {
    std::string path = directory + "/" + name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the caller opens the path.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
    return path;
  }

  std::string directory;
};
