// The resampler: PCM at any rate to stereo floats at the output's, checked against what
// linear interpolation of the source gives at each output frame's time.
#include <gtest/gtest.h>
#include <stdint.h>

#include <vector>

#include "audio/resampler.h"

namespace {

// Holds one resampler for the length of a scope, so an ASSERT that returns from the test early
// still destroys it.
struct Converter {
  Resampler* c;
  Converter(int bits, int channels, int rate, int outputRate)
      : c(CreateResampler(bits, channels, rate, outputRate)) {}
  ~Converter() { DestroyResampler(c); }
  // Sizes the buffer by the frames reported ready, two floats to a frame, then cuts it to what was
  // handed over. A take that falls short shows up as a smaller size, not as zeros at the end.
  std::vector<float> TakeAll() {
    std::vector<float> out(2 * (size_t)FramesReady(c));
    // The cast binds before the division, so the request is in frames: 8 floats ask for 4.
    int got = TakeFrames(c, out.data(), (int)out.size() / 2);
    out.resize(2 * (size_t)got);
    return out;
  }
};

// Low byte first, negatives in two's complement: -8192 is 0xE000 and becomes 00 E0.
std::vector<uint8_t> Samples16(const std::vector<int>& values) {
  std::vector<uint8_t> bytes;
  for (int v : values) bytes.push_back((uint8_t)(v & 255)), bytes.push_back((uint8_t)((v >> 8) & 255));
  return bytes;
}

// A mono ramp: frame i is i * 32, so the value at source time t is t * 32 (up to 1000 frames).
std::vector<int> Ramp(int frames) {
  std::vector<int> values;
  // Frame 999 is 31968, still below the 16-bit limit of 32767; frame 1024 would wrap to -32768.
  for (int i = 0; i < frames; i++) values.push_back(i * 32);
  return values;
}

TEST(Resampler, RefusesFormatsItCannotRead) {
  // Each row spoils one field and keeps the others acceptable, so a refusal can be put down to
  // that field.
  struct Case {
    int bits, channels, rate, outputRate;
  } refused[] = {{24, 1, 22050, 44100}, {16, 3, 22050, 44100}, {8, 0, 22050, 44100}, {16, 2, 0, 44100},
                 {16, 2, 22050, 0}, {32, 2, 44100, 44100}};
  for (const Case& k : refused) {
    Resampler* c = CreateResampler(k.bits, k.channels, k.rate, k.outputRate);
    EXPECT_EQ(c, nullptr) << k.bits << " bits, " << k.channels << " channels, " << k.rate << " -> " << k.outputRate;
    // The handle is null here when the refusal worked, so destroying null has to be harmless.
    DestroyResampler(c);
  }
}

TEST(Resampler, OutputFramesLieOnTheLineBetweenTheirSourceFrames) {
  struct Case {
    int rate, outputRate;
  } cases[] = {{22050, 44100}, {11025, 44100}, {44100, 22050}, {8000, 44100}, {48000, 44100}, {44100, 44100}};
  const int frames = 1000;
  for (const Case& k : cases) {
    Converter conv(16, 1, k.rate, k.outputRate);
    std::vector<uint8_t> bytes = Samples16(Ramp(frames));
    ASSERT_TRUE(PutSamples(conv.c, bytes.data(), (int)bytes.size()));
    // Without the flush the output times past the last source frame would be held back, and the
    // count below would fall short.
    FlushSamples(conv.c);
    std::vector<float> out = conv.TakeAll();
    // Every output frame whose time falls before the input's end: ceil(frames * out / in).
    long long expected = ((long long)frames * k.outputRate + k.rate - 1) / k.rate;
    // At 8000 -> 44100, 1000 frames last 5512.5 output frames, rounded up to 5513. At 48000 ->
    // 44100 it is 918.75, so 919.
    ASSERT_EQ((long long)out.size() / 2, expected) << k.rate << " -> " << k.outputRate;
    for (size_t i = 0; i < out.size() / 2; i++) {
      double t = (double)i * k.rate / k.outputRate;
      // At 22050 -> 44100 the last output frame, 1999, lies at time 999.5, past source frame 999,
      // and so takes that frame's value.
      double want = (t <= frames - 1 ? t : frames - 1) * 32 / 32768.0;  // the last frame held
      // One 16-bit step is about 3e-5, so the tolerance is a third of a step: an answer off by one
      // sample value fails.
      ASSERT_NEAR(out[2 * i], want, 1e-5) << k.rate << " -> " << k.outputRate << " frame " << i;
      ASSERT_EQ(out[2 * i], out[2 * i + 1]) << "mono goes to both sides";
    }
  }
}

TEST(Resampler, StereoSidesAreResampledEachOnItsOwnLine) {
  // Left rises by 40 a frame from -20000, right falls by 24 from 12000: each output frame's
  // sides are those lines at its time, neither side leaking into the other.
  struct Case {
    int bits, rate, outputRate;
  } cases[] = {{16, 22050, 44100}, {16, 44100, 32000}, {8, 11025, 44100}};
  const int frames = 400;
  for (const Case& k : cases) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < frames; i++) {
      // Over 400 frames left ends at -4040 and right at 2424, so neither side leaves the 16-bit
      // range.
      int left = -20000 + 40 * i, right = 12000 - 24 * i;
      if (k.bits == 16) {
        for (int v : {left, right}) bytes.push_back((uint8_t)(v & 255)), bytes.push_back((uint8_t)((v >> 8) & 255));
      } else {
        left = i % 200, right = 255 - i % 200;  // 8-bit: two ramps of 200 frames each
        bytes.push_back((uint8_t)left), bytes.push_back((uint8_t)right);
      }
    }
    Converter conv(k.bits, 2, k.rate, k.outputRate);
    ASSERT_TRUE(PutSamples(conv.c, bytes.data(), (int)bytes.size()));
    FlushSamples(conv.c);
    std::vector<float> out = conv.TakeAll();
    // With no output the loop below would pass without checking anything.
    ASSERT_GT(out.size(), 0u);
    for (size_t i = 0; i < out.size() / 2; i++) {
      double t = (double)i * k.rate / k.outputRate;
      double left, right;
      if (k.bits == 16) {
        double at = t < frames - 1 ? t : frames - 1;
        left = (-20000 + 40 * at) / 32768.0, right = (12000 - 24 * at) / 32768.0;
      } else {
        int whole = (int)t;
        // Pinning t to the last frame makes t - whole zero, which holds that frame.
        if (whole >= frames - 1) whole = frames - 1, t = whole;
        double next = whole + 1 < frames ? (whole + 1) % 200 : whole % 200;
        // The ramp's fall is interpolated like any other step: at time 199.25 it goes from 199
        // towards 0, giving 199 - 199 * 0.25 = 149.25.
        double l = whole % 200 + (next - whole % 200) * (t - whole);
        // Unsigned 8-bit samples are centred on 128. Right is 255 minus left in every source
        // frame, so it is also 255 minus left between them.
        left = (l - 128) / 128.0, right = (255 - l - 128) / 128.0;
      }
      ASSERT_NEAR(out[2 * i], left, 1e-5) << k.rate << " -> " << k.outputRate << " frame " << i;
      ASSERT_NEAR(out[2 * i + 1], right, 1e-5) << k.rate << " -> " << k.outputRate << " frame " << i;
    }
  }
}

TEST(Resampler, DecodesEightAndSixteenBitsMonoAndStereo) {
  {
    // At equal rates every output frame falls on a source frame, so nothing waits for a flush. The
    // wanted values are exact in a float and can be compared with ==.
    Converter conv(8, 1, 44100, 44100);
    const uint8_t bytes[] = {0x80, 0xFF, 0x00, 0xC0};
    ASSERT_TRUE(PutSamples(conv.c, bytes, sizeof bytes));
    std::vector<float> want = {0, 0, 127 / 128.0f, 127 / 128.0f, -1, -1, 0.5f, 0.5f};
    EXPECT_EQ(conv.TakeAll(), want);
  }
  {
    Converter conv(16, 2, 44100, 44100);
    // Two frames, left before right: (-32768, 32767), then (16384, -8192).
    std::vector<uint8_t> bytes = Samples16({-32768, 32767, 16384, -8192});
    ASSERT_TRUE(PutSamples(conv.c, bytes.data(), (int)bytes.size()));
    std::vector<float> want = {-1, 32767 / 32768.0f, 0.5f, -0.25f};
    EXPECT_EQ(conv.TakeAll(), want);
  }
  {
    Converter conv(8, 2, 44100, 44100);
    const uint8_t bytes[] = {0x00, 0xFF};
    ASSERT_TRUE(PutSamples(conv.c, bytes, sizeof bytes));
    std::vector<float> want = {-1, 127 / 128.0f};
    EXPECT_EQ(conv.TakeAll(), want);
  }
}

TEST(Resampler, PutsInPiecesGiveWhatOnePutGives) {
  std::vector<uint8_t> bytes = Samples16(Ramp(301));
  Converter whole(16, 1, 22050, 44100), pieces(16, 1, 22050, 44100);
  ASSERT_TRUE(PutSamples(whole.c, bytes.data(), (int)bytes.size()));
  // Odd sizes split frames between puts; the empty put changes nothing.
  size_t at = 0;
  // The pieces end at bytes 1, 1, 4, 11, 13, 114 and 147. An odd end leaves half a sample that
  // must be joined to the next put's first byte.
  for (int size : {1, 0, 3, 7, 2, 101, 33}) {
    ASSERT_TRUE(PutSamples(pieces.c, bytes.data() + at, size));
    at += (size_t)size;
  }
  ASSERT_TRUE(PutSamples(pieces.c, bytes.data() + at, (int)(bytes.size() - at)));
  // Compared before the flush as well, since the flush could hide a difference in what was held
  // back.
  EXPECT_EQ(FramesReady(whole.c), FramesReady(pieces.c));
  FlushSamples(whole.c);
  FlushSamples(pieces.c);
  EXPECT_EQ(whole.TakeAll(), pieces.TakeAll());
}

TEST(Resampler, AFrameBetweenTwoSourceFramesWaitsForTheSecondUntilTheFlush) {
  Converter conv(16, 1, 22050, 44100);
  std::vector<uint8_t> bytes = Samples16({1000, 3000});
  ASSERT_TRUE(PutSamples(conv.c, bytes.data(), 2));  // the first frame only
  EXPECT_EQ(FramesReady(conv.c), 1);            // at time 0: the frame itself
  ASSERT_TRUE(PutSamples(conv.c, bytes.data() + 2, 2));
  EXPECT_EQ(FramesReady(conv.c), 3);  // times 0, 0.5 and 1
  FlushSamples(conv.c);
  std::vector<float> out = conv.TakeAll();
  // Four frames of two floats: out[2] is the left side at time 0.5, halfway from 1000 to 3000, and
  // out[6] the one at 1.5.
  ASSERT_EQ(out.size(), 8u);  // and 1.5, the last frame held
  EXPECT_FLOAT_EQ(out[2], 2000 / 32768.0f);
  EXPECT_FLOAT_EQ(out[6], 3000 / 32768.0f);
}

TEST(Resampler, GetTakesAtMostWhatIsAskedAndKeepsTheRestInOrder) {
  Converter conv(16, 1, 44100, 44100);
  std::vector<uint8_t> bytes = Samples16(Ramp(100));
  ASSERT_TRUE(PutSamples(conv.c, bytes.data(), (int)bytes.size()));
  std::vector<float> out(2 * 100);
  int taken = 0;
  // The asks come to 123 for 100 frames: 83 are gone before the last, which gets 17 of its 40. The
  // buffer has room for just those 17, so nothing may be written beyond the returned count.
  for (int ask : {1, 30, 2, 50, 40}) {
    int got = TakeFrames(conv.c, out.data() + 2 * taken, ask);
    EXPECT_EQ(got, std::min(ask, 100 - taken));
    taken += got;
  }
  EXPECT_EQ(FramesReady(conv.c), 0);
  for (int i = 0; i < 100; i++) ASSERT_FLOAT_EQ(out[2 * i], i * 32 / 32768.0f) << i;
}

TEST(Resampler, ClearDropsEverythingAndAFlushedInputStartsAgainFromItsFirstFrame) {
  Converter conv(16, 1, 22050, 44100);
  std::vector<uint8_t> bytes = Samples16(Ramp(51));
  // The odd third byte must be dropped too: if it stayed, every later sample would be put together
  // one byte off.
  ASSERT_TRUE(PutSamples(conv.c, bytes.data(), 3));  // a frame and a half
  ClearSamples(conv.c);
  EXPECT_EQ(FramesReady(conv.c), 0);
  float frame[2];
  EXPECT_EQ(TakeFrames(conv.c, frame, 1), 0);
  // Nothing of the cleared input comes out: the next sound starts at its own first frame.
  ASSERT_TRUE(PutSamples(conv.c, bytes.data(), (int)bytes.size()));
  FlushSamples(conv.c);
  std::vector<float> first = conv.TakeAll();
  // No clear comes between the two sounds: the flush alone must end the first, so that the second
  // is not joined to its last frame.
  ASSERT_TRUE(PutSamples(conv.c, bytes.data(), (int)bytes.size()));
  FlushSamples(conv.c);
  EXPECT_EQ(conv.TakeAll(), first);
  // 51 frames at twice the rate make 102, with two floats each.
  EXPECT_EQ(first.size(), 2u * 102);
}

}  // namespace
