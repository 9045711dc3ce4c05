#include <stdlib.h>

#include <string>
#include <vector>

#include "sound_fixture.h"

namespace {

// Without an audio device the service still works: a silent output keeps the time of the
// tick clock, so sounds end after their duration.
class SilentOutput : public testing::Test {
 protected:
  void SetUp() override {
    const char* driver = getenv("SDL_AUDIODRIVER");
    hadDriver = driver != NULL;
    if (hadDriver) savedDriver = driver;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TestClearFailures();
    TestStopDrivingSoundMix();
    TestSetClock(5000);
    ASSERT_EQ(DirectSoundCreate(NULL, &device, NULL), DS_OK);
    ASSERT_EQ(device->SetCooperativeLevel(TestWindow(), DSSCL_PRIORITY), DS_OK);
    // 8-bit mono at 22050 Hz, a tenth of a second.
    WAVEFORMATEX format = PcmFormat(8, 1, 22050);
    DSBUFFERDESC description = BufferDescription(&format, 2205);
    ASSERT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), DS_OK);
  }
  void TearDown() override {
    if (buffer) buffer->Release();
    if (device) device->Release();
    TestUseRealClock();
    if (hadDriver)
      setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

  bool Playing() {
    DWORD status = 0;
    buffer->GetStatus(&status);
    return (status & DSBSTATUS_PLAYING) != 0;
  }

  LPDIRECTSOUND device = NULL;
  LPDIRECTSOUNDBUFFER buffer = NULL;
  bool hadDriver = false;
  std::string savedDriver;
};

TEST_F(SilentOutput, OncePlayedSoundStopsAfterItsDuration) {
  EXPECT_FALSE(TestSoundHasDevice());
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  TestAdvanceClock(60);
  EXPECT_TRUE(Playing());
  TestAdvanceClock(39);
  EXPECT_TRUE(Playing());
  TestAdvanceClock(2);
  EXPECT_FALSE(Playing());
}

TEST_F(SilentOutput, LoopingSoundPlaysOnUntilStopped) {
  ASSERT_EQ(buffer->SetFrequency(44100), DS_OK);  // half the duration
  ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  TestAdvanceClock(10000);
  EXPECT_TRUE(Playing());
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);  // the current pass is its last
  TestAdvanceClock(51);
  EXPECT_FALSE(Playing());
  ASSERT_EQ(buffer->SetCurrentPosition(0), DS_OK);
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  TestAdvanceClock(49);
  EXPECT_TRUE(Playing());
  TestAdvanceClock(2);
  EXPECT_FALSE(Playing());
}

// Time that passes while nothing plays is not made up for later.
TEST_F(SilentOutput, TimeBeforePlayDoesNotCount) {
  TestAdvanceClock(5000);
  EXPECT_FALSE(Playing());
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  TestAdvanceClock(95);
  EXPECT_TRUE(Playing());
}

// Nothing is heard, so the time passed moves the playing sounds on without resampling them:
// a minute's pause of 400 looping sounds costs no mixing, and they play on; a once-played
// sound shorter than the pause has ended.
TEST_F(SilentOutput, ALongPauseMovesTheSoundsOnWithoutMixing) {
  WAVEFORMATEX format = PcmFormat(16, 2, 44100);
  DSBUFFERDESC description = BufferDescription(&format, 4 * 4410);  // a tenth of a second
  std::vector<LPDIRECTSOUNDBUFFER> loops(400, nullptr);
  for (LPDIRECTSOUNDBUFFER& loop : loops) {
    ASSERT_EQ(device->CreateSoundBuffer(&description, &loop, NULL), DS_OK);
    ASSERT_EQ(loop->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  }
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  unsigned long long resampled = TestSoundFramesResampled();
  TestAdvanceClock(60000);
  EXPECT_FALSE(Playing());
  int playing = 0;
  for (LPDIRECTSOUNDBUFFER loop : loops) {
    DWORD status = 0;
    loop->GetStatus(&status);
    if (status == (DSBSTATUS_PLAYING | DSBSTATUS_LOOPING)) playing++;
  }
  EXPECT_EQ(playing, 400);
  EXPECT_EQ(TestSoundFramesResampled(), resampled);
  for (LPDIRECTSOUNDBUFFER loop : loops) loop->Release();
}

// The move is exact however long the pause: a looping sound of a tenth of a second, 30 ms
// into a pass after a minute, ends 70 ms later once told that this pass is its last.
TEST_F(SilentOutput, ALoopingSoundKeepsItsPlaceThroughALongPause) {
  ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  TestAdvanceClock(60030);
  EXPECT_TRUE(Playing());
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  TestAdvanceClock(69);
  EXPECT_TRUE(Playing());
  TestAdvanceClock(2);
  EXPECT_FALSE(Playing());
}

}  // namespace
