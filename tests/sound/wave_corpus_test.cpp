// Real wave files written by other programs (../shared/corpus/wav): where their samples lie
// (as their chunks say, taken from the files by hand) and whether the sound device plays them.
#include <sys/stat.h>

#include <fstream>

#include "slots_fixture.h"

namespace {

std::string CorpusDir() { return std::string(GAME_SOURCE_DIR) + "/../shared/corpus/wav/"; }

bool HaveCorpus() {
  struct stat s;
  return stat(CorpusDir().c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

std::vector<BYTE> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct CorpusWave {
  const char* name;
  DWORD dataStart, dataSize;
  WORD tag, bits;  // as GetFormat gives them: an extensible PCM record reads as PCM (1)
  bool plays;      // else the load ends in the fatal error "CreateSoundBuffer"
};

const CorpusWave Waves[] = {
    {"alsa-Front_Center.wav", 44, 137090, 1, 16, true},
    {"alsa-Noise.wav", 44, 135158, 1, 16, true},
    {"arecord-null-u8.wav", 44, 8000, 1, 8, true},
    {"cpython-pluck-pcm16.wav", 142, 13228, 1, 16, true},  // a LIST chunk of 90 bytes first
    {"cpython-pluck-pcm8.wav", 142, 6614, 1, 8, true},
    {"cpython-pluck-pcm24.wav", 142, 19842, 1, 24, false},
    {"cpython-pluck-pcm32.wav", 142, 26456, 1, 32, false},
    {"cpython-pluck-pcm24-ext.wav", 80, 19842, 1, 24, false},  // extensible, then a fact chunk
    {"cpython-sndhdr.wav", 44, 20, 1, 16, true},
    {"espeak-ng-voice.wav", 44, 46380, 1, 16, true},
    {"sound-icons-cembalo-10.wav", 44, 3910, 1, 16, true},
    {"sound-icons-gummy-cat-2.wav", 44, 5092, 1, 16, true},
    {"sound-icons-percussion-10.wav", 44, 1114, 1, 16, true},
    {"sox-alaw-8000.wav", 58, 2000, 6, 8, false},  // format chunks of 18 and 20 bytes, a fact chunk
    {"sox-f32-mono-22050.wav", 58, 8820, 3, 32, false},
    {"sox-ima-adpcm-8000.wav", 60, 1024, 0x11, 4, false},
    {"sox-s16-4ch-44100.wav", 80, 35280, 1, 16, false},  // four channels
    {"sox-s16-mono-44100.wav", 44, 22050, 1, 16, true},
    {"sox-s16-mono-8000.wav", 44, 4000, 1, 16, true},
    {"sox-s16-stereo-22050.wav", 44, 22048, 1, 16, true},
    {"sox-s16-stereo-48000.wav", 44, 48000, 1, 16, true},
    {"sox-s24-mono-32000.wav", 80, 24000, 1, 24, false},
    {"sox-u8-mono-11025.wav", 44, 2756, 1, 8, true},
    {"sox-u8-stereo-22050.wav", 44, 11024, 1, 8, true},
    {"sox-wavpcm-s24-22050.wav", 44, 6615, 1, 24, false},  // an odd data size, and its pad byte
};

TEST_F(SlotsTest, EveryCorpusWaveReadsItsDataChunkAndPlaysOrIsRefused) {
  if (!HaveCorpus()) GTEST_SKIP() << "no wave corpus at " << CorpusDir();
  for (const CorpusWave& w : Waves) {
    SCOPED_TRACE(w.name);
    std::string path = CorpusDir() + w.name;
    std::vector<BYTE> file = ReadAll(path);
    ASSERT_GE(file.size(), (size_t)w.dataStart + w.dataSize);
    WaveFile wave;
    ASSERT_EQ(wave.Open(path.c_str()), 1);
    EXPECT_EQ(wave.DataStart, w.dataStart);
    EXPECT_EQ(wave.GetDataSize(), w.dataSize);
    EXPECT_EQ(+wave.GetFormat()->wFormatTag, w.tag);
    EXPECT_EQ(+wave.GetFormat()->wBitsPerSample, w.bits);
    std::vector<BYTE> samples(w.dataSize + 8, 0x55);
    EXPECT_EQ(wave.Read(samples.data(), (DWORD)samples.size()), w.dataSize);
    EXPECT_TRUE(std::equal(samples.begin(), samples.begin() + w.dataSize, file.begin() + w.dataStart));
    wave.Close();

    TestRecordMessageBoxes();
    int slot = LoadSound(path.c_str());
    if (w.plays) {
      EXPECT_GE(slot, 0);
      EXPECT_TRUE(TestMessageBoxes().empty());
      if (slot >= 0) PlaySlot(0, 0, 0, slot);
      TestMixSound(64);
    } else {
      EXPECT_EQ(slot, -1);
      ASSERT_EQ(TestMessageBoxes().size(), 1u);
      EXPECT_EQ(TestMessageBoxes()[0].text, FatalMessage("CreateSoundBuffer"));
      // The fatal error released the sound system; the next file needs it again.
      ResetSoundSystem();
      ASSERT_TRUE(InitDirectSound(TestWindow()));
      TestDriveSoundMix();
    }
  }
}

}  // namespace
