// Duplicated buffers: the same samples, settings of their own, plays of their own.
#include "sound_fixture.h"

namespace {

class DuplicateTest : public SoundTest {
 protected:
  // 200 frames of mono 16-bit: sample k is 100 * k, at the output's rate.
  LPDIRECTSOUNDBUFFER Original() {
    std::vector<short> ramp(200);
    for (int k = 0; k < 200; k++) ramp[k] = (short)(100 * k);
    return MakeBuffer(16, 1, (DWORD)TestSoundRate(), Pcm16(ramp));
  }
  LPDIRECTSOUNDBUFFER Duplicate(LPDIRECTSOUNDBUFFER original) {
    LPDIRECTSOUNDBUFFER copy = NULL;
    EXPECT_EQ(device->DuplicateSoundBuffer(original, &copy), DS_OK);
    if (copy) buffers.push_back(copy);
    return copy;
  }
  static float Sample(int k) { return 100.0f * (float)k / 32768.0f; }
};

TEST_F(DuplicateTest, BothPlayAtOnceEachFromItsOwnPosition) {
  LPDIRECTSOUNDBUFFER original = Original();
  LPDIRECTSOUNDBUFFER copy = Duplicate(original);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, original);
  EXPECT_FALSE(Playing(copy));
  ASSERT_EQ(original->Play(0, 0, 0), DS_OK);
  TestMixSound(50);
  ASSERT_EQ(copy->Play(0, 0, 0), DS_OK);
  std::vector<float> out = TestMixSound(2);
  EXPECT_NEAR(out[0], Sample(50) + Sample(0), 1e-5);
  EXPECT_NEAR(out[2], Sample(51) + Sample(1), 1e-5);
  EXPECT_EQ(FramesUntilStopped(original, 1000), 148);
  EXPECT_TRUE(Playing(copy));
  EXPECT_EQ(FramesUntilStopped(copy, 1000), 50);
}

TEST_F(DuplicateTest, SharesTheSamplesButNotThePanOrVolume) {
  LPDIRECTSOUNDBUFFER original = Original();
  ASSERT_EQ(original->SetVolume(-2000), DS_OK);  // a tenth
  LPDIRECTSOUNDBUFFER copy = Duplicate(original);
  ASSERT_NE(copy, nullptr);
  // Written through the original after the duplicate was made: the copy plays it too.
  LPVOID block1, block2;
  DWORD bytes1, bytes2;
  ASSERT_EQ(original->Lock(0, 2, &block1, &bytes1, &block2, &bytes2, 0), DS_OK);
  static_cast<BYTE*>(block1)[0] = 0x00;
  static_cast<BYTE*>(block1)[1] = 0x40;  // 16384: half the full scale
  ASSERT_EQ(original->Unlock(block1, bytes1, NULL, 0), DS_OK);
  // The copy started with the original's volume; its own change leaves the original's alone.
  ASSERT_EQ(copy->Play(0, 0, 0), DS_OK);
  EXPECT_NEAR(TestMixSound(1)[0], 0.05f, 1e-5);
  ASSERT_EQ(copy->Stop(), DS_OK);
  ASSERT_EQ(copy->SetCurrentPosition(0), DS_OK);
  ASSERT_EQ(copy->SetVolume(0), DS_OK);
  ASSERT_EQ(copy->Play(0, 0, 0), DS_OK);
  EXPECT_NEAR(TestMixSound(1)[0], 0.5f, 1e-5);
  ASSERT_EQ(copy->Stop(), DS_OK);
  ASSERT_EQ(original->Play(0, 0, 0), DS_OK);
  EXPECT_NEAR(TestMixSound(1)[0], 0.05f, 1e-5);
}

TEST_F(DuplicateTest, TheCopyPlaysOnOnceTheOriginalIsReleased) {
  LPDIRECTSOUNDBUFFER original = Original();
  LPDIRECTSOUNDBUFFER copy = Duplicate(original);
  ASSERT_NE(copy, nullptr);
  buffers.erase(buffers.begin());  // the original, released here
  EXPECT_EQ(original->Release(), 0u);
  ASSERT_EQ(copy->Play(0, 0, 0), DS_OK);
  TestMixSound(10);
  EXPECT_NEAR(TestMixSound(1)[0], Sample(10), 1e-5);
}

TEST_F(DuplicateTest, RefusedWithoutABufferOrAPlaceForTheCopy) {
  LPDIRECTSOUNDBUFFER original = Original();
  LPDIRECTSOUNDBUFFER copy = original;
  EXPECT_EQ(device->DuplicateSoundBuffer(NULL, &copy), DSERR_INVALIDPARAM);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(device->DuplicateSoundBuffer(original, NULL), DSERR_INVALIDPARAM);
  TestFailCall("IDirectSound::DuplicateSoundBuffer", DSERR_OUTOFMEMORY, 0, 1);
  copy = original;
  EXPECT_EQ(device->DuplicateSoundBuffer(original, &copy), DSERR_OUTOFMEMORY);
  EXPECT_EQ(copy, nullptr);
}

}  // namespace
