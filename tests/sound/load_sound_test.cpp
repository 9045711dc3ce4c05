/*
 * Loads wave files into the slot table and checks the returned number, the slot pointers and the
 * sound calls made on the way. The cases run from device set-up through good loads and quiet
 * refusals to fatal errors and release. SoundSystemTest starts without a device, for tests that
 * make their own, while SlotsTest has one ready and the mix under the test's control. Recorded
 * calls, message boxes and injected failures are shared state, so a test starts its recording just
 * before the step it checks.
 */
#include <limits.h>

#include "slots_fixture.h"

namespace {

class InitDirectSoundTest : public SoundSystemTest {};
class LoadSoundTest : public SoundSystemTest {};

TEST_F(InitDirectSoundTest, CreatesTheDeviceAndTakesThePriorityLevel) {
  TestRecordCalls();
  ASSERT_TRUE(InitDirectSound(TestWindow()));
  EXPECT_NE(pDirectSound, nullptr);
  EXPECT_EQ(TestCalls(), (std::vector<std::string>{"DirectSoundCreate", "IDirectSound::SetCooperativeLevel"}));
  ReleaseDirectSound();
  EXPECT_EQ(pDirectSound, nullptr);
}

TEST_F(InitDirectSoundTest, FailsWhenTheDeviceCannotBeMade) {
  TestFailCall("DirectSoundCreate", DSERR_NODRIVER);
  EXPECT_FALSE(InitDirectSound(TestWindow()));
  EXPECT_EQ(pDirectSound, nullptr);
}

TEST_F(InitDirectSoundTest, FailsOnTheCooperativeLevelAndKeepsTheDeviceForRelease) {
  TestFailCall("IDirectSound::SetCooperativeLevel", DSERR_INVALIDPARAM);
  EXPECT_FALSE(InitDirectSound(TestWindow()));
  // The device outlives the failed set-up, so a caller that gets false still has to call
  // ReleaseDirectSound.
  EXPECT_NE(pDirectSound, nullptr);
  TestRecordCalls();
  ReleaseDirectSound();
  EXPECT_EQ(pDirectSound, nullptr);
  EXPECT_EQ(TestCalls(), std::vector<std::string>{"IDirectSound::Release"});
}

// Loading needs the sound system: before set-up and after release a load gives -1 quietly.
TEST_F(LoadSoundTest, WithoutTheSoundSystemLoadsNothing) {
  TestRecordMessageBoxes();
  EXPECT_EQ(LoadSound("any.wav"), -1);
  // Set-up followed by release brings back the state without a device, so the second load covers
  // the time after teardown.
  ASSERT_TRUE(InitDirectSound(TestWindow()));
  ReleaseDirectSound();
  int slot = 0;
  EXPECT_FALSE(LoadSoundToSlot(slot, "any.wav"));
  EXPECT_EQ(SoundCount, 0);
  EXPECT_EQ(pWave, nullptr);
  EXPECT_TRUE(TestMessageBoxes().empty());
}

TEST_F(SlotsTest, LoadSoundFillsTheSlotsInOrderAndRefusesThe401st) {
  std::string path = RampFile("a.wav", 10);
  for (int n = 0; n < SOUND_SLOTS; n++) ASSERT_EQ(LoadSound(path.c_str()), n);
  for (int n = 0; n < SOUND_SLOTS; n++) EXPECT_NE(SoundBuffer[n], nullptr) << n;
  // Recording starts after the table is full, so an empty list shows that a refused load reaches
  // no sound call.
  TestRecordCalls();
  EXPECT_EQ(LoadSound(path.c_str()), -1);
  EXPECT_EQ(LoadSound(path.c_str()), -1);
  // Two refusals leave the count at SOUND_SLOTS; it does not run past the table.
  EXPECT_EQ(SoundCount, SOUND_SLOTS);
  EXPECT_TRUE(TestCalls().empty());
  EXPECT_TRUE(TestMessageBoxes().empty());
}

TEST_F(SlotsTest, SlotNumbersOutsideTheTableAreRefusedQuietly) {
  std::string path = RampFile("a.wav", 10);
  TestRecordCalls();
  // -1 and SOUND_SLOTS lie just outside the valid range; the two extremes would expose overflow in
  // an index calculation.
  for (int number : {-1, SOUND_SLOTS, INT_MIN, INT_MAX}) {
    int slot = number;
    EXPECT_FALSE(LoadSoundToSlot(slot, path.c_str())) << number;
    EXPECT_EQ(slot, number);
  }
  EXPECT_EQ(pWave, nullptr);
  EXPECT_TRUE(TestCalls().empty());
  EXPECT_TRUE(TestMessageBoxes().empty());
}

// The buffer holds the whole file, and the reader stays with its file mapped.
TEST_F(SlotsTest, LoadCopiesTheSamplesIntoTheSlot) {
  int slot = 7;
  std::string path = RampFile("a.wav", 500);
  TestRecordCalls();
  ASSERT_TRUE(LoadSoundToSlot(slot, path.c_str()));
  EXPECT_EQ(TestCalls(), (std::vector<std::string>{"IDirectSound::CreateSoundBuffer", "IDirectSoundBuffer::Lock",
                                                   "IDirectSoundBuffer::Unlock"}));
  EXPECT_EQ(slot, 7);
  // A load into a chosen slot does not advance SoundCount, so LoadSound still begins at slot 0.
  EXPECT_EQ(SoundCount, 0);
  ASSERT_NE(pWave, nullptr);
  EXPECT_EQ(pWave->GetDataSize(), 1000u);
  // Position is an offset in the file: the 44-byte header plus 500 samples of 2 bytes gives 1044,
  // the end of the data.
  EXPECT_EQ(pWave->Position, 1044u);
  PlaySlotOnce(0, 0, 7);
  // One frame more than the sound has, so that the silence after its end is seen too.
  std::vector<float> out = TestMixSound(501);
  // The mix is interleaved left and right, so frame k has its left sample at 2 * k. Samples 255
  // and 256 straddle the carry into the high byte.
  for (int k : {0, 1, 255, 256, 499}) EXPECT_FLOAT_EQ(out[2 * k], RampValue(k)) << k;
  EXPECT_EQ(out[2 * 500], 0.0f);
}

TEST_F(SlotsTest, LoadIntoAFilledSlotReplacesItsSound) {
  int slot = 5;
  ASSERT_TRUE(LoadSoundToSlot(slot, RampFile("first.wav", 10, 100).c_str()));
  std::string other = RampFile("other.wav", 10, 200);
  // Slot 5 was filled by number, so these loads take 0 to 4 and the next one lands on the filled
  // slot.
  for (int n = 0; n < 5; n++) ASSERT_EQ(LoadSound(other.c_str()), n);
  TestRecordCalls();
  ASSERT_EQ(LoadSound(RampFile("last.wav", 10, 300).c_str()), 5);
  // The old buffer goes before the new one is made; otherwise the pointer to it would be
  // overwritten and the buffer lost.
  EXPECT_EQ(TestCallsAmong({"IDirectSoundBuffer::Release", "IDirectSound::CreateSoundBuffer"}),
            (std::vector<std::string>{"IDirectSoundBuffer::Release", "IDirectSound::CreateSoundBuffer"}));
  PlaySlotOnce(0, 0, 5);
  // The three files start at 100, 200 and 300, so the first sample tells which one the slot holds.
  EXPECT_FLOAT_EQ(TestMixSound(1)[0], RampValue(300));
}

// One way for a load to fail, with the step its message must name.
struct FatalLoad {
  const char* what;
  std::vector<BYTE> file;  // empty: no file at all
  // Null when the file alone makes the load fail.
  const char* failingCall;
  const char* step;
};

class LoadFailure : public SlotsTest, public testing::WithParamInterface<FatalLoad> {};

// A failed load ends the program: the message names the step, and everything of the sound
// system is released, the slots loaded before included.
TEST_P(LoadFailure, IsFatalAndNamesItsStep) {
  // A good load first, so that the release has a filled slot to empty.
  ASSERT_EQ(LoadSound(RampFile("good.wav", 10).c_str()), 0);
  std::string path = directory + "/bad.wav";
  if (!GetParam().file.empty()) Write("bad.wav", GetParam().file);
  // Injected after the good load, which makes the same calls and would otherwise fail itself.
  if (GetParam().failingCall) TestFailCall(GetParam().failingCall, DSERR_OUTOFMEMORY);
  EXPECT_EQ(LoadSound(path.c_str()), -1);
  // The failed load is not counted, and the release leaves the count of the good one.
  EXPECT_EQ(SoundCount, 1);
  ASSERT_EQ(TestMessageBoxes().size(), 1u);
  EXPECT_EQ(TestMessageBoxes()[0].text, FatalMessage(GetParam().step));
  EXPECT_EQ(TestMessageBoxes()[0].caption, "Brevok");
  EXPECT_EQ(pDirectSound, nullptr);
  EXPECT_EQ(pWave, nullptr);
  for (int n = 0; n < SOUND_SLOTS; n++) ASSERT_EQ(SoundBuffer[n], nullptr) << n;
}

// The short file is one byte under the 44-byte header. The 24-bit, empty and three-byte files
// open, then fail at buffer creation with no injected error.
INSTANTIATE_TEST_SUITE_P(
    Steps, LoadFailure,
    testing::Values(
        FatalLoad{"missing file", {}, nullptr, "pWave-Open sounds"},
        FatalLoad{"short file", std::vector<BYTE>(43, 0), nullptr, "pWave-Open sounds"},
        FatalLoad{"buffer refused", WaveBytes(8, 1, 8000, Pattern(10)), "IDirectSound::CreateSoundBuffer",
                  "CreateSoundBuffer"},
        FatalLoad{"24-bit samples", WaveBytes(24, 1, 8000, Pattern(30)), nullptr, "CreateSoundBuffer"},
        FatalLoad{"no samples", WaveBytes(8, 1, 8000, {}), nullptr, "CreateSoundBuffer"},
        FatalLoad{"three bytes", WaveBytes(8, 1, 8000, Pattern(3)), nullptr, "CreateSoundBuffer"},
        FatalLoad{"lock refused", WaveBytes(8, 1, 8000, Pattern(10)), "IDirectSoundBuffer::Lock",
                  "SoundBuffer[n]->Lock"}),
    [](const testing::TestParamInfo<FatalLoad>& info) {
      // Test names may hold only letters, digits and underscores, so "24-bit samples" becomes
      // "24_bit_samples".
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ' || c == '-') c = '_';
      return name;
    });

TEST_F(SlotsTest, ReleaseTwiceDoesNothingTheSecondTime) {
  std::string path = RampFile("a.wav", 10);
  ASSERT_EQ(LoadSound(path.c_str()), 0);
  ASSERT_EQ(LoadSound(path.c_str()), 1);
  TestRecordCalls();
  ReleaseDirectSound();
  EXPECT_EQ(TestCalls(), (std::vector<std::string>{"IDirectSoundBuffer::Release", "IDirectSoundBuffer::Release",
                                                   "IDirectSound::Release"}));
  EXPECT_EQ(pWave, nullptr);
  EXPECT_EQ(pDirectSound, nullptr);
  EXPECT_EQ(SoundBuffer[0], nullptr);
  EXPECT_EQ(SoundBuffer[1], nullptr);
  ReleaseDirectSound();
  // Still the three calls of the first release: with the pointers null, the second makes none.
  EXPECT_EQ(TestCalls().size(), 3u);
  // Release does not reset SoundCount, which is why the fixture sets it to 0 between tests.
  EXPECT_EQ(SoundCount, 2);
}

}  // namespace
