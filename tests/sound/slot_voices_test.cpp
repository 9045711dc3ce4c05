// Overlapping plays of one slot, pausing and resuming, and the master volume.
#include "slots_fixture.h"

namespace {

class SlotVoicesTest : public SlotsTest {
 protected:
  void SetUp() override {
    SlotsTest::SetUp();
    SetMasterVolume(0);
    ASSERT_EQ(LoadSound(RampFile("ramp.wav", 300).c_str()), 0);
  }
  void TearDown() override {
    SetMasterVolume(0);
    SlotsTest::TearDown();
  }
};

TEST_F(SlotVoicesTest, VoicesOfOneSlotOverlapInsteadOfStartingOver) {
  int first = PlaySlotVoice(0, 0, 0);
  ASSERT_GE(first, 0);
  TestMixSound(100);
  int second = PlaySlotVoice(0, 0, 0);
  ASSERT_GE(second, 0);
  EXPECT_NE(second, first);
  std::vector<float> out = TestMixSound(2);
  EXPECT_NEAR(out[0], RampValue(100) + RampValue(0), 1e-6);
  EXPECT_NEAR(out[2], RampValue(101) + RampValue(1), 1e-6);
  // The slot's own buffer is not one of its voices: PlaySlot goes on beside them.
  EXPECT_FALSE(IsSlotPlaying(0));
  PlaySlotOnce(0, 0, 0);
  EXPECT_NEAR(TestMixSound(1)[0], RampValue(102) + RampValue(2) + RampValue(0), 1e-6);
}

TEST_F(SlotVoicesTest, EveryVoiceBusyGivesMinusOneUntilOneEnds) {
  std::vector<int> voices;
  for (int i = 0; i < SLOT_VOICES; i++) voices.push_back(PlaySlotVoice(0, -10000, 0));
  std::vector<int> expected(SLOT_VOICES);
  for (int i = 0; i < SLOT_VOICES; i++) expected[i] = i;
  std::sort(voices.begin(), voices.end());
  EXPECT_EQ(voices, expected);
  EXPECT_EQ(PlaySlotVoice(0, 0, 0), -1);
  TestMixSound(301);  // every voice has ended
  EXPECT_GE(PlaySlotVoice(0, 0, 0), 0);
}

TEST_F(SlotVoicesTest, NoVoiceForAnEmptySlotABadNumberOrARefusedDuplicate) {
  for (int slot : {-1, 1, SOUND_SLOTS, 1 << 30}) EXPECT_EQ(PlaySlotVoice(0, 0, slot), -1) << slot;
  TestFailCall("IDirectSound::DuplicateSoundBuffer", DSERR_OUTOFMEMORY, 0, 1);
  EXPECT_EQ(PlaySlotVoice(0, 0, 0), -1);
  EXPECT_GE(PlaySlotVoice(0, 0, 0), 0);  // the next attempt duplicates again
}

TEST_F(SlotVoicesTest, PauseKeepsThePositionOfTheSoundAndOfItsVoices) {
  PlaySlot(0, 0, DSBPLAY_LOOPING, 0);
  TestMixSound(100);
  ASSERT_GE(PlaySlotVoice(0, 0, 0), 0);
  TestMixSound(50);  // the slot at 150, the voice at 50
  PauseSlot(0);
  EXPECT_FALSE(IsSlotPlaying(0));
  std::vector<float> silent = TestMixSound(400);
  EXPECT_EQ(*std::max_element(silent.begin(), silent.end()), 0.0f);
  // Paused voices are not free: all but the paused one can still be had.
  int more = 0;
  while (PlaySlotVoice(0, -10000, 0) >= 0) more++;
  EXPECT_EQ(more, SLOT_VOICES - 1);
  StopSlot(0);
  PlaySlot(0, 0, DSBPLAY_LOOPING, 0);
  TestMixSound(100);
  ASSERT_GE(PlaySlotVoice(0, 0, 0), 0);
  TestMixSound(50);
  PauseSlot(0);
  TestMixSound(400);
  ResumeSlot(0);
  EXPECT_TRUE(IsSlotPlaying(0));
  EXPECT_NEAR(TestMixSound(1)[0], RampValue(150) + RampValue(50), 1e-6);
  // The looping sound still loops after its pause; the voice ends.
  TestMixSound(1000);
  EXPECT_TRUE(IsSlotPlaying(0));
  ResumeSlot(0);  // nothing paused: nothing changes
  EXPECT_TRUE(IsSlotPlaying(0));
}

TEST_F(SlotVoicesTest, PlaySlotAfterAPauseStartsOverAndResumeLeavesItBe) {
  PlaySlotOnce(0, 0, 0);
  TestMixSound(100);
  PauseSlot(0);
  PlaySlotOnce(0, 0, 0);
  EXPECT_NEAR(TestMixSound(1)[0], RampValue(0), 1e-6);
  ResumeSlot(0);
  EXPECT_NEAR(TestMixSound(1)[0], RampValue(1), 1e-6);
}

TEST_F(SlotVoicesTest, PauseAndResumeOfBadSlotsDoNothing) {
  for (int slot : {-1, 1, SOUND_SLOTS}) {
    PauseSlot(slot);
    ResumeSlot(slot);
  }
  PlaySlotOnce(0, 0, 0);
  PauseSlot(5);
  EXPECT_TRUE(IsSlotPlaying(0));
}

TEST_F(SlotVoicesTest, MasterVolumeScalesPlayingAndLaterSounds) {
  PlaySlot(0, 0, DSBPLAY_LOOPING, 0);
  TestMixSound(10);
  SetMasterVolume(-2000);  // a tenth
  EXPECT_NEAR(TestMixSound(1)[0], 0.1f * RampValue(10), 1e-6);
  ASSERT_GE(PlaySlotVoice(0, -2000, 0), 0);  // a tenth of a tenth
  EXPECT_NEAR(TestMixSound(1)[0], 0.1f * RampValue(11) + 0.01f * RampValue(0), 1e-6);
  SetMasterVolume(0);
  EXPECT_NEAR(TestMixSound(1)[0], RampValue(12) + 0.1f * RampValue(1), 1e-6);
}

TEST_F(SlotVoicesTest, MasterVolumeIsHeldToItsRangeAndNeverRevivesARefusedVolume) {
  SetMasterVolume(-20000);
  EXPECT_EQ(MasterVolume, DSBVOLUME_MIN);
  PlaySlot(0, 0, DSBPLAY_LOOPING, 0);
  EXPECT_EQ(TestMixSound(1)[0], 0.0f);
  SetMasterVolume(500);
  EXPECT_EQ(MasterVolume, DSBVOLUME_MAX);
  EXPECT_NEAR(TestMixSound(1)[0], RampValue(1), 1e-6);
  SetMasterVolume(-2000);
  // A volume the buffer refuses stays refused: the sound keeps the one it had.
  PlaySlot(0, 100, DSBPLAY_LOOPING, 0);
  EXPECT_NEAR(TestMixSound(1)[0], 0.1f * RampValue(0), 1e-6);
}

TEST_F(SlotVoicesTest, ReloadingASlotEndsItsVoices) {
  ASSERT_GE(PlaySlotVoice(0, 0, 0), 0);
  int slot = 0;
  ASSERT_TRUE(LoadSoundToSlot(slot, RampFile("other.wav", 300, 1000).c_str()));
  EXPECT_EQ(TestMixSound(1)[0], 0.0f);
  ASSERT_GE(PlaySlotVoice(0, 0, 0), 0);
  EXPECT_NEAR(TestMixSound(1)[0], RampValue(1000), 1e-6);
}

}  // namespace
