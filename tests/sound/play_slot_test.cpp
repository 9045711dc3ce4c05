/*
 * Plays, stops and queries a slot holding a ramp of 300 samples, and reads the result from the
 * mix. Time passes only as the test mixes frames, so positions and lengths can be checked by
 * counting them. As sample k has the value k / 32768, a mixed value also tells which sample was
 * played and how far it was attenuated.
 */
#include <limits.h>

#include "slots_fixture.h"

namespace {

class PlaySlotTest : public SlotsTest {
 protected:
  void SetUp() override {
    SlotsTest::SetUp();
    ASSERT_EQ(LoadSound(RampFile("ramp.wav", 300).c_str()), 0);
  }

  // Mixes one frame at a time while the slot plays; the frames it played.
  static int FramesWhilePlaying(int slot, int limit) {
    int frames = 0;
    // The limit ends the loop for a sound that never stops by itself.
    while (IsSlotPlaying(slot) && frames < limit) {
      TestMixSound(1);
      frames++;
    }
    return frames;
  }
};

TEST_F(PlaySlotTest, PlaySlotOnceWithPanAndVolumeEndsWithTheSound) {
  EXPECT_FALSE(IsSlotPlaying(0));
  PlaySlotOnce(DSBPAN_RIGHT, -2000, 0);
  EXPECT_TRUE(IsSlotPlaying(0));
  std::vector<float> out = TestMixSound(300);
  EXPECT_EQ(out[2 * 299], 0.0f);
  // Volume is in hundredths of a decibel: -2000 is -20 dB, a factor of 0.1. Full right pan
  // silences the left side.
  EXPECT_NEAR(out[2 * 299 + 1], 0.1f * RampValue(299), 1e-6);
  EXPECT_FALSE(IsSlotPlaying(0));
}

TEST_F(PlaySlotTest, PlaySlotCallsInTheirOrder) {
  TestRecordCalls();
  PlaySlot(0, 0, DSBPLAY_LOOPING, 0);
  EXPECT_EQ(TestCalls(), (std::vector<std::string>{"IDirectSoundBuffer::SetCurrentPosition", "IDirectSoundBuffer::SetPan",
                                                   "IDirectSoundBuffer::SetVolume", "IDirectSoundBuffer::Play"}));
}

TEST_F(PlaySlotTest, LoopingSoundPlaysUntilStoppedAndStaysInItsSlot) {
  PlaySlot(0, 0, DSBPLAY_LOOPING, 0);
  // Ten passes through the 300 frames.
  TestMixSound(3000);
  EXPECT_TRUE(IsSlotPlaying(0));
  StopSlot(0);
  EXPECT_FALSE(IsSlotPlaying(0));
  EXPECT_NE(SoundBuffer[0], nullptr);
  PlaySlotOnce(0, 0, 0);
  EXPECT_FLOAT_EQ(TestMixSound(1)[0], RampValue(0));
}

TEST_F(PlaySlotTest, PlayingAgainStartsOverWithTheNewPanAndVolume) {
  PlaySlotOnce(0, 0, 0);
  TestMixSound(100);
  PlaySlot(DSBPAN_LEFT, -2000, 0, 0);
  std::vector<float> out = TestMixSound(2);
  EXPECT_NEAR(out[0], 0.0f, 1e-7);
  // Frame 1 carries sample 1, so play restarted at 0; going on from 100 would give sample 101
  // here.
  EXPECT_NEAR(out[2], 0.1f * RampValue(1), 1e-7);
  EXPECT_EQ(out[3], 0.0f);
  // Two of the 300 frames were mixed above.
  EXPECT_EQ(FramesWhilePlaying(0, 1000), 298);
}

TEST_F(PlaySlotTest, SetSlotFrequencyChangesTheSpeed) {
  SetSlotFrequency(0, 2 * TestSoundRate());
  PlaySlotOnce(0, 0, 0);
  // At twice the output's rate the 300 samples last about 150 frames, at half of it about 600; the
  // tolerance allows for resampling at the ends.
  EXPECT_NEAR(FramesWhilePlaying(0, 1000), 150, 4);
  SetSlotFrequency(0, TestSoundRate() / 2);
  PlaySlotOnce(0, 0, 0);
  EXPECT_NEAR(FramesWhilePlaying(0, 1000), 600, 4);
}

// A status that cannot be read reads as not playing.
TEST_F(PlaySlotTest, FailedStatusQueryReadsAsNotPlaying) {
  PlaySlot(0, 0, DSBPLAY_LOOPING, 0);
  TestFailCall("IDirectSoundBuffer::GetStatus", DSERR_BUFFERLOST, 0, 1);
  EXPECT_FALSE(IsSlotPlaying(0));
  // The next query succeeds and finds the sound still running: the failed one did not stop it.
  EXPECT_TRUE(IsSlotPlaying(0));
}

// Empty slots and numbers outside the table, such as the -1 of a failed load, do nothing.
TEST_F(PlaySlotTest, EmptySlotsAndOtherNumbersDoNothing) {
  TestRecordCalls();
  // The first two are empty slots inside the table, the rest lie outside it.
  for (int slot : {1, SOUND_SLOTS - 1, -1, SOUND_SLOTS, INT_MIN, INT_MAX}) {
    PlaySlot(0, 0, DSBPLAY_LOOPING, slot);
    PlaySlotOnce(0, 0, slot);
    StopSlot(slot);
    SetSlotFrequency(slot, 22050);
    EXPECT_FALSE(IsSlotPlaying(slot)) << slot;
  }
  EXPECT_TRUE(TestCalls().empty());
  EXPECT_FALSE(IsSlotPlaying(0));
}

}  // namespace
