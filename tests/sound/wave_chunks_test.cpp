// The wave reader's walk over the RIFF chunks: the format and the samples are found wherever
// they lie, every other chunk is skipped with its pad byte, and an extensible record whose
// samples are plain PCM reads as PCM.
#include "sound/wave_file.h"

#include "slots_fixture.h"

namespace {

std::vector<BYTE> Chunk(const char* id, const std::vector<BYTE>& contents, bool pad = true) {
  std::vector<BYTE> c(8 + contents.size());
  memcpy(&c[0], id, 4);
  PutLittleEndian(c, 4, (DWORD)contents.size(), 4);
  std::copy(contents.begin(), contents.end(), c.begin() + 8);
  if (pad && contents.size() % 2 == 1) c.push_back(0xEE);
  return c;
}

// WAVE_FORMAT_EXTENSIBLE: cbSize 22, valid bits, channel mask, then the subformat.
std::vector<BYTE> Extensible(WORD channels, DWORD rate, WORD bits, BYTE subFormatFirst) {
  std::vector<BYTE> f = FormatRecord(0xFFFE, channels, rate, bits, 40);
  PutLittleEndian(f, 16, 22, 2);
  PutLittleEndian(f, 18, bits, 2);
  PutLittleEndian(f, 20, channels == 2 ? 3 : 4, 4);
  const BYTE guidTail[15] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  f[24] = subFormatFirst;
  memcpy(&f[25], guidTail, sizeof guidTail);
  return f;
}

std::vector<BYTE> Riff(const std::vector<std::vector<BYTE>>& chunks) {
  std::vector<BYTE> r = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  for (const auto& c : chunks) r.insert(r.end(), c.begin(), c.end());
  PutLittleEndian(r, 4, (DWORD)r.size() - 8, 4);
  return r;
}

struct Layout {
  const char* name;
  std::vector<BYTE> file;
  DWORD dataStart;
  DWORD dataSize;
};

// Samples 1, 8, 15 ... in every layout; each file's data chunk is where the table says.
std::vector<Layout> Layouts() {
  std::vector<BYTE> fmt = Chunk("fmt ", FormatRecord(WAVE_FORMAT_PCM, 1, 11025, 8));
  std::vector<BYTE> data = Chunk("data", Pattern(101));
  std::vector<BYTE> list = Chunk("LIST", std::vector<BYTE>(90, 'x'));
  std::vector<BYTE> fact = Chunk("fact", {0x10, 0, 0, 0});
  std::vector<BYTE> odd = Chunk("junk", std::vector<BYTE>(5, 'j'));  // and its pad byte
  return {
      {"Canonical", Riff({fmt, data}), 44, 101},
      {"ListBeforeData", Riff({fmt, list, data}), 44 + 98, 101},
      {"FactAndAnOddChunk", Riff({fmt, fact, odd, data}), 44 + 12 + 14, 101},
      {"ListBeforeFormat", Riff({list, fmt, data}), 44 + 98, 101},
      {"DataBeforeFormat", Riff({data, fmt}), 20, 101},
      {"FormatOf18Bytes", Riff({Chunk("fmt ", FormatRecord(WAVE_FORMAT_PCM, 1, 11025, 8, 18)), data}), 46, 101},
      {"DataCutByTheFile", [] {
         std::vector<BYTE> f = Riff({Chunk("fmt ", FormatRecord(WAVE_FORMAT_PCM, 1, 11025, 8)), Chunk("data", Pattern(101))});
         PutLittleEndian(f, 40, 5000, 4);
         return f;
       }(), 44, 102},  // the pad byte is the last byte the file holds
  };
}

TEST_F(WaveFilesTest, FindsTheDataChunkInEveryLayout) {
  for (const Layout& l : Layouts()) {
    SCOPED_TRACE(l.name);
    WaveFile wave;
    ASSERT_EQ(wave.Open(Write("a.wav", l.file).c_str()), 1);
    EXPECT_EQ(+wave.GetFormat()->wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(+wave.GetFormat()->nSamplesPerSec, 11025u);
    EXPECT_EQ(+wave.GetFormat()->wBitsPerSample, 8u);
    EXPECT_EQ(wave.DataStart, l.dataStart);
    EXPECT_EQ(wave.GetDataSize(), l.dataSize);
    EXPECT_EQ(wave.Position, l.dataStart);
    // Every sample byte, then silence: nothing of the other chunks.
    std::vector<BYTE> out(l.dataSize + 20, 0x55), expected(l.file.begin() + l.dataStart,
                                                           l.file.begin() + l.dataStart + l.dataSize);
    expected.resize(out.size(), 0x80);
    EXPECT_EQ(wave.Read(out.data(), (DWORD)out.size()), l.dataSize);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(std::vector<BYTE>(out.begin(), out.begin() + 101), Pattern(101));
    wave.Rewind();
    EXPECT_EQ(wave.Position, l.dataStart);
  }
}

// Files of the canonical layout read as they always did: the format record in place at 20,
// the samples from 44, the data size from 40 cut to the file.
TEST_F(WaveFilesTest, CanonicalFilesReadByteForByteAsBefore) {
  struct Case {
    DWORD declared;
    size_t samples;
  } cases[] = {{1000, 1000}, {5000, 1000}, {0, 1000}, {3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.declared);
    std::vector<BYTE> bytes = WaveBytes(16, 2, 22050, Pattern(c.samples), c.declared);
    WaveFile wave;
    ASSERT_EQ(wave.Open(Write("c.wav", bytes).c_str()), 1);
    EXPECT_EQ(reinterpret_cast<const BYTE*>(wave.GetFormat()), wave.pView + 20);
    EXPECT_EQ(wave.Position, 44u);
    DWORD size = c.declared < c.samples ? c.declared : (DWORD)c.samples;
    EXPECT_EQ(wave.GetDataSize(), size);
    std::vector<BYTE> out(size);
    EXPECT_EQ(wave.Read(out.data(), size), size);
    EXPECT_EQ(out, std::vector<BYTE>(bytes.begin() + 44, bytes.begin() + 44 + size));
  }
}

// A file without a format chunk and a data chunk is read as the canonical layout, as it was.
TEST_F(WaveFilesTest, FileWithoutTheChunksIsReadAsTheCanonicalLayout) {
  std::vector<BYTE> bytes = WaveBytes(8, 1, 8000, Pattern(50));
  memcpy(&bytes[36], "dat?", 4);
  WaveFile wave;
  ASSERT_EQ(wave.Open(Write("n.wav", bytes).c_str()), 1);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(wave.GetFormat()), wave.pView + 20);
  EXPECT_EQ(wave.Position, 44u);
  EXPECT_EQ(wave.GetDataSize(), 50u);
}

TEST_F(WaveFilesTest, ExtensiblePcmReadsAsPcm) {
  std::vector<BYTE> file = Riff({Chunk("fmt ", Extensible(2, 22050, 16, 0x01)), Chunk("fact", {4, 0, 0, 0}),
                                 Chunk("data", Pattern(64))});
  WaveFile wave;
  ASSERT_EQ(wave.Open(Write("x.wav", file).c_str()), 1);
  const WAVEFORMATEX* f = wave.GetFormat();
  EXPECT_EQ(+f->wFormatTag, WAVE_FORMAT_PCM);
  EXPECT_EQ(+f->nChannels, 2u);
  EXPECT_EQ(+f->nSamplesPerSec, 22050u);
  EXPECT_EQ(+f->nAvgBytesPerSec, 88200u);
  EXPECT_EQ(+f->nBlockAlign, 4u);
  EXPECT_EQ(+f->wBitsPerSample, 16u);
  EXPECT_EQ(+f->cbSize, 0u);
  EXPECT_EQ(wave.GetDataSize(), 64u);
  // The file's own record is not changed: the reader's copy is what it hands out.
  EXPECT_EQ(wave.pView[20] | wave.pView[21] << 8, 0xFFFE);
  wave.Close();
  EXPECT_EQ(wave.GetFormat(), nullptr);
}

TEST_F(SlotsTest, ExtensiblePcmPlaysAndOtherSubformatsAreRefused) {
  std::vector<BYTE> samples = Ramp16(200);
  std::string pcm = Write("pcm.wav", Riff({Chunk("fmt ", Extensible(1, (DWORD)TestSoundRate(), 16, 0x01)),
                                           Chunk("data", samples)}));
  int slot = LoadSound(pcm.c_str());
  ASSERT_EQ(slot, 0);
  PlaySlot(0, 0, 0, slot);
  std::vector<float> mixed = TestMixSound(100);  // left, right, left, ...
  ASSERT_EQ(mixed.size(), 200u);
  EXPECT_FLOAT_EQ(mixed[2 * 10], RampValue(10));  // the samples themselves
  EXPECT_TRUE(TestMessageBoxes().empty());

  // Subformat 3: floating-point samples, which the sound device does not play.
  std::string floats = Write("float.wav", Riff({Chunk("fmt ", Extensible(1, 22050, 32, 0x03)), Chunk("data", samples)}));
  EXPECT_EQ(LoadSound(floats.c_str()), -1);
  ASSERT_EQ(TestMessageBoxes().size(), 1u);
  EXPECT_EQ(TestMessageBoxes()[0].text, FatalMessage("CreateSoundBuffer"));
}

}  // namespace
