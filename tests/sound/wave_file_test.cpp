/*
 * Opens small generated files with the wave reader and checks its fields, the bytes it copies out
 * and its state after a failure. A reader goes from closed to open with Open and back with Close
 * or a failed Open, and Read moves Position through the data until Rewind returns it to the start.
 * Destinations are filled with 0x55 beforehand, which is neither silence value, so bytes that Read
 * should leave alone can be told from its padding.
 */
#include "sound/wave_file.h"

#include "wave_files.h"

namespace {

// The state shared by a reader never opened, one closed and one whose Open failed. Both the fields
// and the getters are checked, as callers may use either.
void ExpectClosed(WaveFile& wave) {
  EXPECT_EQ(wave.pView, nullptr);
  EXPECT_EQ(wave.pFormat, nullptr);
  EXPECT_EQ(wave.Position, 0u);
  EXPECT_EQ(wave.DataSize, 0u);
  EXPECT_EQ(wave.GetDataSize(), 0u);
  EXPECT_EQ(wave.GetFormat(), nullptr);
}

struct SampleWidth {
  WORD bits;
  // The byte for zero amplitude: 8-bit samples are unsigned with their middle at 0x80, 16-bit
  // samples are signed around 0.
  BYTE silence;
};

// Each test runs once per sample width, on a fresh reader opened on 1000 bytes of mono data.
class WaveRead : public WaveFilesTest, public testing::WithParamInterface<SampleWidth> {
 protected:
  void SetUp() override {
    WaveFilesTest::SetUp();
    samples = Pattern(1000);
    ASSERT_EQ(wave.Open(Write("a.wav", WaveBytes(GetParam().bits, 1, 22050, samples)).c_str()), 1);
  }
  std::vector<BYTE> samples;
  WaveFile wave;
};

// 1000 bytes read as 600 and 600: the second read takes the last 400 and fills 200 with
// silence; the third takes nothing and leaves the destination alone.
TEST_P(WaveRead, PastTheEndFillsWithSilence) {
  // The format pointer leads into the mapped file, where the record follows 12 bytes of RIFF
  // header and 8 of chunk header. It is valid only while the file stays open.
  EXPECT_EQ(wave.GetFormat(), reinterpret_cast<const void*>(wave.pView + 20));
  EXPECT_EQ(wave.GetFormat()->wBitsPerSample, GetParam().bits);
  EXPECT_EQ(wave.GetDataSize(), 1000u);
  EXPECT_EQ(wave.Position, 44u);
  std::vector<BYTE> out(600, 0x55);
  EXPECT_EQ(wave.Read(out.data(), 600), 600u);
  EXPECT_EQ(out, std::vector<BYTE>(samples.begin(), samples.begin() + 600));
  out.assign(600, 0x55);
  // The result counts bytes taken from the file, not the 200 of padding.
  EXPECT_EQ(wave.Read(out.data(), 600), 400u);
  EXPECT_EQ(std::vector<BYTE>(out.begin(), out.begin() + 400), std::vector<BYTE>(samples.begin() + 600, samples.end()));
  EXPECT_EQ(std::vector<BYTE>(out.begin() + 400, out.end()), std::vector<BYTE>(200, GetParam().silence));
  // Padding does not move Position: it stops at 44 + 1000.
  EXPECT_EQ(wave.Position, 1044u);
  out.assign(600, 0x55);
  EXPECT_EQ(wave.Read(out.data(), 600), 0u);
  EXPECT_EQ(out, std::vector<BYTE>(600, 0x55));
}

TEST_P(WaveRead, ExactRemainderFillsNothing) {
  std::vector<BYTE> out(1010, 0x55);
  EXPECT_EQ(wave.Read(out.data(), 1000), 1000u);
  EXPECT_EQ(std::vector<BYTE>(out.begin(), out.begin() + 1000), samples);
  // The ten bytes past the requested count stay as they were, so a read that ends exactly at the
  // data's end adds no padding.
  EXPECT_EQ(std::vector<BYTE>(out.begin() + 1000, out.end()), std::vector<BYTE>(10, 0x55));
  EXPECT_EQ(wave.Position, 1044u);
}

TEST_P(WaveRead, CountZeroAndRewind) {
  BYTE out[4] = {0x55, 0x55, 0x55, 0x55};
  EXPECT_EQ(wave.Read(out, 0), 0u);
  EXPECT_EQ(wave.Position, 44u);
  EXPECT_EQ(out[0], 0x55);
  std::vector<BYTE> all(1000);
  EXPECT_EQ(wave.Read(all.data(), 1000), 1000u);
  // At the end even one byte gives 0, the sign that the sound is used up.
  EXPECT_EQ(wave.Read(all.data(), 1), 0u);
  wave.Rewind();
  // Rewind goes to the first sample, not to the start of the file.
  EXPECT_EQ(wave.Position, 44u);
  // Cleared so that the comparison below cannot pass on the bytes of the first read.
  all.assign(1000, 0);
  EXPECT_EQ(wave.Read(all.data(), 1000), 1000u);
  EXPECT_EQ(all, samples);
}

INSTANTIATE_TEST_SUITE_P(Widths, WaveRead, testing::Values(SampleWidth{8, 0x80}, SampleWidth{16, 0x00}));

TEST_F(WaveFilesTest, ClosedReaderGivesNothing) {
  WaveFile wave;
  ExpectClosed(wave);
  BYTE out[4] = {0x55, 0x55, 0x55, 0x55};
  EXPECT_EQ(wave.Read(out, 4), 0u);
  EXPECT_EQ(out[0], 0x55);
  // Without a file there is no data start to return to, so Position stays 0.
  wave.Rewind();
  ExpectClosed(wave);
  ASSERT_EQ(wave.Open(Write("a.wav", WaveBytes(8, 1, 8000, Pattern(10))).c_str()), 1);
  wave.Close();
  ExpectClosed(wave);
  EXPECT_EQ(wave.Read(out, 4), 0u);
  EXPECT_EQ(out[0], 0x55);
  // A second Close is allowed and changes nothing.
  wave.Close();
  ExpectClosed(wave);
}

TEST_F(WaveFilesTest, MissingFileLeavesTheReaderClosedAlsoWhenItWasOpen) {
  WaveFile wave;
  EXPECT_EQ(wave.Open((directory + "/missing.wav").c_str()), 0);
  ExpectClosed(wave);
  ASSERT_EQ(wave.Open(Write("a.wav", WaveBytes(8, 1, 8000, Pattern(10))).c_str()), 1);
  // Open gives up the earlier file even when the new one cannot be opened, so the old samples are
  // gone after a failure.
  EXPECT_EQ(wave.Open((directory + "/missing.wav").c_str()), 0);
  ExpectClosed(wave);
  // A failed Open does not spoil the reader: the same object opens the next file.
  ASSERT_EQ(wave.Open(Write("b.wav", WaveBytes(16, 2, 8000, Pattern(40))).c_str()), 1);
  EXPECT_EQ(wave.GetDataSize(), 40u);
}

// Files shorter than the header are refused; a data size past the end of the file is cut
// to the samples the file holds.
TEST_F(WaveFilesTest, ShortAndOverlongFiles) {
  WaveFile wave;
  // Declares 1000 data bytes but holds none, so the cuts below give files of less than a header.
  std::vector<BYTE> header = WaveBytes(8, 1, 8000, {}, 1000);
  for (size_t size : {0, 1, 20, 43}) {
    EXPECT_EQ(wave.Open(Write("short.wav", std::vector<BYTE>(header.begin(), header.begin() + size)).c_str()), 0)
        << size;
    ExpectClosed(wave);
  }
  // Exactly 44 bytes is enough to open; the declared 1000 is cut to the 0 bytes present.
  ASSERT_EQ(wave.Open(Write("header.wav", header).c_str()), 1);
  EXPECT_EQ(wave.GetDataSize(), 0u);
  BYTE out[4] = {0x55, 0x55, 0x55, 0x55};
  // With no data at all, Read returns 0 and writes no silence either.
  EXPECT_EQ(wave.Read(out, 4), 0u);
  EXPECT_EQ(out[0], 0x55);

  std::vector<BYTE> samples = Pattern(100);
  ASSERT_EQ(wave.Open(Write("long.wav", WaveBytes(8, 1, 8000, samples, 5000)).c_str()), 1);
  EXPECT_EQ(wave.GetDataSize(), 100u);
  std::vector<BYTE> all(200, 0x55);
  // The cut size also governs reading: 100 samples, then 100 bytes of silence, and nothing from
  // beyond the file.
  EXPECT_EQ(wave.Read(all.data(), 200), 100u);
  EXPECT_EQ(std::vector<BYTE>(all.begin(), all.begin() + 100), samples);
  EXPECT_EQ(std::vector<BYTE>(all.begin() + 100, all.end()), std::vector<BYTE>(100, 0x80));
}

// A longer format chunk (here with its cbSize) moves the data chunk, which is found where it
// lies: its samples, not the bytes at offset 44.
TEST_F(WaveFilesTest, LongerFormatChunkIsSkippedToTheData) {
  std::vector<BYTE> bytes = WaveBytes(16, 1, 8000, Pattern(60));
  // The low byte of the format chunk's length, raised from 16 to cover the two bytes inserted
  // next.
  bytes[16] = 18;
  bytes.insert(bytes.begin() + 36, {0, 0});  // cbSize; "data" now starts at 38
  WaveFile wave;
  ASSERT_EQ(wave.Open(Write("long-fmt.wav", bytes).c_str()), 1);
  EXPECT_EQ(wave.GetFormat()->nSamplesPerSec, 8000u);
  // The "data" id at 38 plus 8 bytes of chunk header.
  EXPECT_EQ(wave.DataStart, 46u);
  EXPECT_EQ(wave.DataSize, 60u);
  std::vector<BYTE> out(60);
  EXPECT_EQ(wave.Read(out.data(), 60), 60u);
  EXPECT_EQ(out, Pattern(60));
}

}  // namespace
