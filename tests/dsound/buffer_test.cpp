/*
 * Checks what locking refuses, then plays buffers of rising samples and reads the mixed output
 * back as sample numbers, which shows the frame heard. Those buffers have the mixer's own rate, so
 * one mixed frame uses one sample. TestMixSound returns two floats a frame and also moves playback
 * on, so the order and lengths of its calls matter.
 */
#include <math.h>

#include "sound_fixture.h"

namespace {

// Samples 0, 1, 2 ... so the mix tells which sample plays: sample k comes out as k / 32768.
std::vector<BYTE> Ramp(int frames) {
  // frames must not exceed 32768, or the numbers no longer fit a short.
  std::vector<short> samples(frames);
  for (int i = 0; i < frames; i++) samples[i] = (short)i;
  return Pcm16(samples);
}

int SampleIndex(float value) { return (int)lroundf(value * 32768.0f); }


TEST_F(SoundTest, LockAndUnlockRefuseWhatLiesOutsideTheBuffer) {
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(8, 1, 8000, std::vector<BYTE>(100, 0x80));
  LPVOID block1, block2;
  DWORD bytes1, bytes2;
  EXPECT_EQ(buffer->Lock(100, 1, &block1, &bytes1, &block2, &bytes2, 0), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->Lock(0, 0, &block1, &bytes1, &block2, &bytes2, 0), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->Lock(0, 101, &block1, &bytes1, &block2, &bytes2, 0), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->Lock(90, 20, &block1, &bytes1, NULL, NULL, 0), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->Lock(0, 10, NULL, &bytes1, &block2, &bytes2, 0), DSERR_INVALIDPARAM);
  // The call just above was given no pointer to fill, so an earlier refusal must have cleared this
  // one.
  EXPECT_EQ(block1, nullptr);
  BYTE elsewhere[10];
  EXPECT_EQ(buffer->Unlock(elsewhere, 10, NULL, 0), DSERR_INVALIDPARAM);  // nothing locked
  ASSERT_EQ(buffer->Lock(0, 10, &block1, &bytes1, &block2, &bytes2, 0), DS_OK);
  EXPECT_EQ(buffer->Unlock(elsewhere, 10, NULL, 0), DSERR_INVALIDPARAM);
  // More bytes than the buffer holds. The refusals leave the lock in place, so the correct Unlock
  // still succeeds.
  EXPECT_EQ(buffer->Unlock(block1, 101, NULL, 0), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->Unlock(block1, bytes1, NULL, 0), DS_OK);
  TestFailCall("IDirectSoundBuffer::Lock", DSERR_BUFFERLOST);
  EXPECT_EQ(buffer->Lock(0, 10, &block1, &bytes1, &block2, &bytes2, 0), DSERR_BUFFERLOST);
  // It held the address from the good Lock until the failing call cleared it.
  EXPECT_EQ(block1, nullptr);
}


TEST_F(SoundTest, OncePlayedSoundEndsWithItsLastFrameAndStartsOverWhenPlayedAgain) {
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(16, 1, TestSoundRate(), Ramp(300));
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  DWORD status = 0;
  ASSERT_EQ(buffer->GetStatus(&status), DS_OK);
  EXPECT_EQ(status, (DWORD)DSBSTATUS_PLAYING);
  // Mixes samples 0 to 298 and leaves one, so the buffer still plays; the next two frames are
  // sample 299 and silence.
  std::vector<float> out = TestMixSound(299);
  EXPECT_EQ(SampleIndex(out[2 * 298]), 298);
  EXPECT_TRUE(Playing(buffer));
  out = TestMixSound(2);
  EXPECT_EQ(SampleIndex(out[0]), 299);
  EXPECT_EQ(out[2], 0.0f);
  EXPECT_FALSE(Playing(buffer));

  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  out = TestMixSound(2);
  EXPECT_EQ(SampleIndex(out[0]), 0);
  EXPECT_EQ(SampleIndex(out[2]), 1);
}

TEST_F(SoundTest, LoopingSoundPlaysUntilStoppedAndResumesWhereItStopped) {
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(16, 1, TestSoundRate(), Ramp(100));
  ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  // Ten and a half rounds of 100: the last sample heard is 49, and playback stands at 50.
  std::vector<float> out = TestMixSound(1050);
  EXPECT_EQ(SampleIndex(out[2 * 99]), 99);
  EXPECT_EQ(SampleIndex(out[2 * 100]), 0);
  EXPECT_EQ(SampleIndex(out[2 * 1049]), 49);
  DWORD status = 0;
  buffer->GetStatus(&status);
  EXPECT_EQ(status, (DWORD)(DSBSTATUS_PLAYING | DSBSTATUS_LOOPING));

  ASSERT_EQ(buffer->Stop(), DS_OK);
  EXPECT_FALSE(Playing(buffer));
  // Mixing while stopped does not move the position: Play goes on at 50 and, no longer looping,
  // ends after 50 frames.
  EXPECT_EQ(TestMixSound(10), std::vector<float>(20, 0.0f));
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);  // on, now once
  out = TestMixSound(60);
  EXPECT_EQ(SampleIndex(out[0]), 50);
  EXPECT_EQ(SampleIndex(out[2 * 49]), 99);
  EXPECT_EQ(out[2 * 50], 0.0f);
  EXPECT_FALSE(Playing(buffer));
}

TEST_F(SoundTest, SetCurrentPositionMovesWhatPlaysNext) {
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(16, 1, TestSoundRate(), Ramp(1000));
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  TestMixSound(500);
  ASSERT_EQ(buffer->SetCurrentPosition(0), DS_OK);
  EXPECT_EQ(SampleIndex(TestMixSound(1)[0]), 0);
  // Positions are in bytes, 2 to a frame here: 1401 falls inside frame 700.
  ASSERT_EQ(buffer->SetCurrentPosition(2 * 700 + 1), DS_OK);  // rounded down to the frame
  EXPECT_EQ(SampleIndex(TestMixSound(1)[0]), 700);
}

// A buffer is not read while locked: it plays on once it is unlocked.
TEST_F(SoundTest, LockedBufferWaits) {
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(16, 1, TestSoundRate(), Ramp(100));
  LPVOID block1, block2;
  DWORD bytes1, bytes2;
  ASSERT_EQ(buffer->Lock(0, 200, &block1, &bytes1, &block2, &bytes2, 0), DS_OK);
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  // The buffer counts as playing, but these ten silent frames use up no samples: after the unlock,
  // sample 0 is heard first, with its new value.
  EXPECT_EQ(TestMixSound(10), std::vector<float>(20, 0.0f));
  EXPECT_TRUE(Playing(buffer));
  static_cast<short*>(block1)[0] = 1234;
  ASSERT_EQ(buffer->Unlock(block1, bytes1, NULL, 0), DS_OK);
  EXPECT_EQ(SampleIndex(TestMixSound(1)[0]), 1234);
}

}  // namespace
