/*
 * Builds the whole file in memory, header first and samples after, and returns the result of the
 * single WriteFile call.
 */
#include "wave_files.h"

#include "bitmap_files.h"

bool WriteWave16(const std::string& path, int rate, int channels, const std::vector<int16_t>& samples) {
  uint32_t dataBytes = (uint32_t)samples.size() * 2;
  uint32_t blockAlign = (uint32_t)channels * 2;
  std::vector<uint8_t> out;
  for (char c : std::string("RIFF")) out.push_back((uint8_t)c);
  // Counts what follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data chunk header,
  // then the samples.
  Put32(out, 36 + dataBytes);
  for (char c : std::string("WAVEfmt ")) out.push_back((uint8_t)c);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, (unsigned)channels);
  Put32(out, (uint32_t)rate);
  Put32(out, (uint32_t)rate * blockAlign);
  Put16(out, blockAlign);
  Put16(out, 16);
  for (char c : std::string("data")) out.push_back((uint8_t)c);
  Put32(out, dataBytes);
  for (int16_t s : samples) Put16(out, (uint16_t)s);
  return WriteFile(path, out);
}
