#include <math.h>

#include "sound_fixture.h"

namespace {

struct GainCase {
  LONG pan, volume;
  float left, right;  // of a full-scale sample
};

class PanAndVolume : public SoundTest, public testing::WithParamInterface<GainCase> {};

// Hundredths of a decibel: -2000 is a tenth of the amplitude, -600 about a half; the pan
// lowers only the far side, and the minimum is silence.
TEST_P(PanAndVolume, ScaleTheChannels) {
  GainCase c = GetParam();
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(16, 1, TestSoundRate(), Pcm16(std::vector<short>(1000, 16384)));
  ASSERT_EQ(buffer->SetPan(c.pan), DS_OK);
  ASSERT_EQ(buffer->SetVolume(c.volume), DS_OK);
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  std::vector<float> out = TestMixSound(100);
  for (int i : {0, 50, 99}) {
    EXPECT_NEAR(out[2 * i], 0.5f * c.left, 1e-4) << "frame " << i;
    EXPECT_NEAR(out[2 * i + 1], 0.5f * c.right, 1e-4) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Decibels, PanAndVolume,
                         testing::Values(GainCase{0, 0, 1.0f, 1.0f}, GainCase{DSBPAN_LEFT, 0, 1.0f, 0.0f},
                                         GainCase{DSBPAN_RIGHT, 0, 0.0f, 1.0f}, GainCase{-2000, 0, 1.0f, 0.1f},
                                         GainCase{600, 0, 0.501187f, 1.0f}, GainCase{0, -2000, 0.1f, 0.1f},
                                         GainCase{0, DSBVOLUME_MIN, 0.0f, 0.0f},
                                         GainCase{-600, -600, 0.501187f, 0.251189f}));

TEST_F(SoundTest, StereoSamplesKeepTheirSidesAndPanLowersTheFarOne) {
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(8, 2, TestSoundRate(), std::vector<BYTE>{192, 64, 192, 64, 192, 64});
  ASSERT_EQ(buffer->SetPan(2000), DS_OK);
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  std::vector<float> out = TestMixSound(3);
  EXPECT_NEAR(out[0], 0.05f, 1e-4);
  EXPECT_NEAR(out[1], -0.5f, 1e-4);
}

TEST_F(SoundTest, SoundsAddUpAndTheSumIsHeldToFullScale) {
  LPDIRECTSOUNDBUFFER a = MakeBuffer(16, 1, TestSoundRate(), Pcm16(std::vector<short>(100, 8192)));
  LPDIRECTSOUNDBUFFER b = MakeBuffer(16, 1, TestSoundRate(), Pcm16(std::vector<short>(200, 8192)));
  LPDIRECTSOUNDBUFFER c = MakeBuffer(16, 1, TestSoundRate(), Pcm16(std::vector<short>(200, 32767)));
  a->Play(0, 0, 0);
  b->Play(0, 0, 0);
  std::vector<float> out = TestMixSound(150);
  EXPECT_NEAR(out[0], 0.5f, 1e-4);
  EXPECT_NEAR(out[2 * 120], 0.25f, 1e-4);
  c->Play(0, 0, 0);
  EXPECT_EQ(TestMixSound(1)[0], 1.0f);
}

// Crossings of zero of the left channel over `frames` mixed frames.
int ZeroCrossings(int frames) {
  std::vector<float> out = TestMixSound(frames);
  int crossings = 0;
  for (int i = 1; i < frames; i++)
    if ((out[2 * i - 2] < 0) != (out[2 * i] < 0)) crossings++;
  return crossings;
}

struct FrequencyCase {
  DWORD frequency;
  int crossings;  // in a tenth of a second
};

class Frequency : public SoundTest, public testing::WithParamInterface<FrequencyCase> {};

// A 441 Hz tone recorded at 22050 Hz: played at another frequency its pitch follows.
TEST_P(Frequency, ResamplesTheSound) {
  std::vector<short> tone(2205);
  for (size_t i = 0; i < tone.size(); i++) tone[i] = (short)lround(10000 * sin(2 * M_PI * 441 * (i + 0.5) / 22050));
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(16, 1, 22050, Pcm16(tone));
  ASSERT_EQ(buffer->SetFrequency(GetParam().frequency), DS_OK);
  ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  TestMixSound(100);  // past the resampler's start
  EXPECT_NEAR(ZeroCrossings(TestSoundRate() / 10), GetParam().crossings, 2);
}

INSTANTIATE_TEST_SUITE_P(Rates, Frequency,
                         testing::Values(FrequencyCase{22050, 88}, FrequencyCase{44100, 176}, FrequencyCase{11025, 44},
                                         FrequencyCase{DSBFREQUENCY_ORIGINAL, 88}));

// Half the sound at its own rate, the other half twice as fast: three quarters of the time.
TEST_F(SoundTest, FrequencyChangedWhilePlayingGoesOnFromWhereItWas) {
  int frames = TestSoundRate() / 10;
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(16, 1, TestSoundRate(), Pcm16(std::vector<short>(frames, 1000)));
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  TestMixSound(frames / 2);
  ASSERT_EQ(buffer->SetFrequency(2 * TestSoundRate()), DS_OK);
  EXPECT_NEAR(FramesUntilStopped(buffer, frames), frames / 4, 8);
}

}  // namespace
