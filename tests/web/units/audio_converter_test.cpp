// The browser backend's sample converter: PCM at any rate to stereo floats at the output's,
// checked against what linear interpolation of the source gives at each output frame's time.
#include <gtest/gtest.h>
#include <stdint.h>

#include <vector>

#include "host/host_audio.h"

namespace {

// Owns one converter for the length of a test, so an ASSERT that returns early still destroys it.
struct Converter {
  HostAudioConverter* c;
  Converter(int bits, int channels, int rate, int outputRate)
      : c(HostCreateAudioConverter(bits, channels, rate, outputRate)) {}
  ~Converter() { HostDestroyAudioConverter(c); }
  // Get counts in frames of two floats, left then right, so the buffer holds twice the available
  // count and is cut to what Get returned.
  std::vector<float> TakeAll() {
    std::vector<float> out(2 * (size_t)HostConverterAvailable(c));
    int got = HostConverterGet(c, out.data(), (int)out.size() / 2);
    out.resize(2 * (size_t)got);
    return out;
  }
};

// Low byte first, two's complement: -8192 is 0xE000 and goes in as 00 E0.
std::vector<uint8_t> Samples16(const std::vector<int>& values) {
  std::vector<uint8_t> bytes;
  for (int v : values) bytes.push_back((uint8_t)(v & 255)), bytes.push_back((uint8_t)((v >> 8) & 255));
  return bytes;
}

// A mono ramp: frame i is i * 32, so the value at source time t is t * 32 (up to 1000 frames).
std::vector<int> Ramp(int frames) {
  // 1000 frames peak at 999 * 32 = 31968; from frame 1024 on, the value would no longer fit 16
  // bits.
  std::vector<int> values;
  for (int i = 0; i < frames; i++) values.push_back(i * 32);
  return values;
}

// Each case has one value out of range: the sample size, the channel count or one of the two
// rates.
TEST(WebAudioConverter, RefusesFormatsItCannotRead) {
  struct Case {
    int bits, channels, rate, outputRate;
  } refused[] = {{24, 1, 22050, 44100}, {16, 3, 22050, 44100}, {8, 0, 22050, 44100}, {16, 2, 0, 44100},
                 {16, 2, 22050, 0}, {32, 2, 44100, 44100}};
  for (const Case& k : refused) {
    HostAudioConverter* c = HostCreateAudioConverter(k.bits, k.channels, k.rate, k.outputRate);
    EXPECT_EQ(c, nullptr) << k.bits << " bits, " << k.channels << " channels, " << k.rate << " -> " << k.outputRate;
    // The pointer is null when the case passes, so this also runs destroy on null.
    HostDestroyAudioConverter(c);
  }
}

TEST(WebAudioConverter, OutputFramesLieOnTheLineBetweenTheirSourceFrames) {
  struct Case {
    int rate, outputRate;
  } cases[] = {{22050, 44100}, {11025, 44100}, {44100, 22050}, {8000, 44100}, {48000, 44100}, {44100, 44100}};
  const int frames = 1000;
  for (const Case& k : cases) {
    Converter conv(16, 1, k.rate, k.outputRate);
    std::vector<uint8_t> bytes = Samples16(Ramp(frames));
    ASSERT_TRUE(HostConverterPut(conv.c, bytes.data(), (int)bytes.size()));
    // Without the flush, output frames later than the last source frame would still be held back
    // and the count below would fall short.
    HostConverterFlush(conv.c);
    std::vector<float> out = conv.TakeAll();
    // Every output frame whose time falls before the input's end: ceil(frames * out / in).
    long long expected = ((long long)frames * k.outputRate + k.rate - 1) / k.rate;
    // For 8000 -> 44100, 1000 frames give 5512.5, rounded up to 5513; for 48000 -> 44100, 918.75
    // gives 919.
    ASSERT_EQ((long long)out.size() / 2, expected) << k.rate << " -> " << k.outputRate;
    for (size_t i = 0; i < out.size() / 2; i++) {
      double t = (double)i * k.rate / k.outputRate;
      // At 22050 -> 44100 the last output frame, 1999, has t = 999.5, past source frame 999, so it
      // repeats that frame's value.
      double want = (t <= frames - 1 ? t : frames - 1) * 32 / 32768.0;  // the last frame held
      ASSERT_NEAR(out[2 * i], want, 1e-5) << k.rate << " -> " << k.outputRate << " frame " << i;
      ASSERT_EQ(out[2 * i], out[2 * i + 1]) << "mono goes to both sides";
    }
  }
}

TEST(WebAudioConverter, DecodesEightAndSixteenBitsMonoAndStereo) {
  {
    // Eight-bit samples are unsigned around 0x80: 0xC0 gives (192 - 128) / 128 = 0.5. With equal
    // rates every output frame falls on a source frame, so no flush is needed.
    Converter conv(8, 1, 44100, 44100);
    const uint8_t bytes[] = {0x80, 0xFF, 0x00, 0xC0};
    ASSERT_TRUE(HostConverterPut(conv.c, bytes, sizeof bytes));
    std::vector<float> want = {0, 0, 127 / 128.0f, 127 / 128.0f, -1, -1, 0.5f, 0.5f};
    EXPECT_EQ(conv.TakeAll(), want);
  }
  {
    Converter conv(16, 2, 44100, 44100);
    std::vector<uint8_t> bytes = Samples16({-32768, 32767, 16384, -8192});
    ASSERT_TRUE(HostConverterPut(conv.c, bytes.data(), (int)bytes.size()));
    // Dividing by 32768 makes the lowest sample exactly -1 and leaves the highest just below 1.
    std::vector<float> want = {-1, 32767 / 32768.0f, 0.5f, -0.25f};
    EXPECT_EQ(conv.TakeAll(), want);
  }
  {
    Converter conv(8, 2, 44100, 44100);
    const uint8_t bytes[] = {0x00, 0xFF};
    ASSERT_TRUE(HostConverterPut(conv.c, bytes, sizeof bytes));
    std::vector<float> want = {-1, 127 / 128.0f};
    EXPECT_EQ(conv.TakeAll(), want);
  }
}

TEST(WebAudioConverter, PutsInPiecesGiveWhatOnePutGives) {
  std::vector<uint8_t> bytes = Samples16(Ramp(301));
  Converter whole(16, 1, 22050, 44100), pieces(16, 1, 22050, 44100);
  ASSERT_TRUE(HostConverterPut(whole.c, bytes.data(), (int)bytes.size()));
  // Odd sizes split frames between puts; the empty put changes nothing.
  size_t at = 0;
  for (int size : {1, 0, 3, 7, 2, 101, 33}) {
    ASSERT_TRUE(HostConverterPut(pieces.c, bytes.data() + at, size));
    at += (size_t)size;
  }
  // The pieces above add up to 147 bytes, so this put of the other 455 starts in the middle of a
  // sample.
  ASSERT_TRUE(HostConverterPut(pieces.c, bytes.data() + at, (int)(bytes.size() - at)));
  // Compared before the flush as well, so both must hold back the same frames.
  EXPECT_EQ(HostConverterAvailable(whole.c), HostConverterAvailable(pieces.c));
  HostConverterFlush(whole.c);
  HostConverterFlush(pieces.c);
  EXPECT_EQ(whole.TakeAll(), pieces.TakeAll());
}

TEST(WebAudioConverter, AFrameBetweenTwoSourceFramesWaitsForTheSecondUntilTheFlush) {
  Converter conv(16, 1, 22050, 44100);
  std::vector<uint8_t> bytes = Samples16({1000, 3000});
  ASSERT_TRUE(HostConverterPut(conv.c, bytes.data(), 2));  // the first frame only
  EXPECT_EQ(HostConverterAvailable(conv.c), 1);            // at time 0: the frame itself
  ASSERT_TRUE(HostConverterPut(conv.c, bytes.data() + 2, 2));
  EXPECT_EQ(HostConverterAvailable(conv.c), 3);  // times 0, 0.5 and 1
  HostConverterFlush(conv.c);
  std::vector<float> out = conv.TakeAll();
  ASSERT_EQ(out.size(), 8u);  // and 1.5, the last frame held
  // Index 2 is the left side of output frame 1, at time 0.5: halfway between 1000 and 3000.
  EXPECT_FLOAT_EQ(out[2], 2000 / 32768.0f);
  EXPECT_FLOAT_EQ(out[6], 3000 / 32768.0f);
}

TEST(WebAudioConverter, GetTakesAtMostWhatIsAskedAndKeepsTheRestInOrder) {
  Converter conv(16, 1, 44100, 44100);
  std::vector<uint8_t> bytes = Samples16(Ramp(100));
  ASSERT_TRUE(HostConverterPut(conv.c, bytes.data(), (int)bytes.size()));
  std::vector<float> out(2 * 100);
  int taken = 0;
  for (int ask : {1, 30, 2, 50, 40}) {
    int got = HostConverterGet(conv.c, out.data() + 2 * taken, ask);
    // The first four asks take 83 frames, so the last, for 40, gets the remaining 17.
    EXPECT_EQ(got, std::min(ask, 100 - taken));
    taken += got;
  }
  EXPECT_EQ(HostConverterAvailable(conv.c), 0);
  // The ramp gives every frame its own value, so one lost, repeated or swapped between two gets
  // would show.
  for (int i = 0; i < 100; i++) ASSERT_FLOAT_EQ(out[2 * i], i * 32 / 32768.0f) << i;
}

TEST(WebAudioConverter, ClearDropsEverythingAndAFlushedInputStartsAgainFromItsFirstFrame) {
  Converter conv(16, 1, 22050, 44100);
  std::vector<uint8_t> bytes = Samples16(Ramp(51));
  // If the odd byte outlived the clear, every later sample would be put together from the wrong
  // pair of bytes.
  ASSERT_TRUE(HostConverterPut(conv.c, bytes.data(), 3));  // a frame and a half
  HostConverterClear(conv.c);
  EXPECT_EQ(HostConverterAvailable(conv.c), 0);
  // Nothing of the cleared input comes out: the next sound starts at its own first frame.
  ASSERT_TRUE(HostConverterPut(conv.c, bytes.data(), (int)bytes.size()));
  HostConverterFlush(conv.c);
  std::vector<float> first = conv.TakeAll();
  // No clear here: the flush and the emptying read must be enough to start over at time 0.
  ASSERT_TRUE(HostConverterPut(conv.c, bytes.data(), (int)bytes.size()));
  HostConverterFlush(conv.c);
  EXPECT_EQ(conv.TakeAll(), first);
  // 51 source frames at twice the rate give 102 output frames of two floats.
  EXPECT_EQ(first.size(), 2u * 102);
}

}  // namespace
