// Duplicated buffers (PlaySlotVoice plays through them): a buffer of its own over the same
// samples, with its own play state and settings, outliving the original.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "sound_device.h"

namespace {

std::vector<BYTE> Read(LPDIRECTSOUNDBUFFER buffer, DWORD bytes) {
  LPVOID block1 = NULL, block2 = NULL;
  DWORD bytes1 = 0, bytes2 = 0;
  EXPECT_EQ(buffer->Lock(0, bytes, &block1, &bytes1, &block2, &bytes2, 0), DS_OK);
  std::vector<BYTE> out(static_cast<BYTE*>(block1), static_cast<BYTE*>(block1) + bytes1);
  buffer->Unlock(block1, bytes1, block2, bytes2);
  return out;
}

TEST_F(SoundDevice, ADuplicateIsABufferOfItsOwnOverTheSameSamples) {
  std::vector<BYTE> samples(200);
  for (int i = 0; i < 200; i++) samples[i] = (BYTE)(i * 7);
  LPDIRECTSOUNDBUFFER original = MakeBuffer(8, 1, 22050, samples);
  ASSERT_NE(original, nullptr);
  LPDIRECTSOUNDBUFFER copy = NULL;
  ASSERT_EQ(device->DuplicateSoundBuffer(original, &copy), DS_OK);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, original);
  EXPECT_EQ(Read(copy, 200), samples);
  // Written through the original after the copy was made: the copy reads it too.
  LPVOID block1, block2;
  DWORD bytes1, bytes2;
  ASSERT_EQ(original->Lock(10, 1, &block1, &bytes1, &block2, &bytes2, 0), DS_OK);
  static_cast<BYTE*>(block1)[0] = 0x11;
  ASSERT_EQ(original->Unlock(block1, bytes1, NULL, 0), DS_OK);
  samples[10] = 0x11;
  EXPECT_EQ(Read(copy, 200), samples);
  // Each plays and stops on its own.
  ASSERT_EQ(original->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  EXPECT_TRUE(Playing(original));
  EXPECT_FALSE(Playing(copy));
  EXPECT_EQ(copy->SetVolume(-1000), DS_OK);
  EXPECT_EQ(copy->SetPan(500), DS_OK);
  EXPECT_EQ(original->Stop(), DS_OK);
  EXPECT_FALSE(Playing(original));
  // The copy keeps the samples when the original goes.
  EXPECT_EQ(original->Release(), 0u);
  buffers.erase(buffers.begin());
  EXPECT_EQ(Read(copy, 200), samples);
  ASSERT_EQ(copy->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  EXPECT_TRUE(Playing(copy));
  EXPECT_EQ(copy->Stop(), DS_OK);
  EXPECT_EQ(copy->Release(), 0u);
}

TEST_F(SoundDevice, DuplicatingNothingIsRefused) {
  LPDIRECTSOUNDBUFFER original = MakeBuffer(8, 1, 22050, std::vector<BYTE>(100, 0x80));
  ASSERT_NE(original, nullptr);
  LPDIRECTSOUNDBUFFER copy = original;
  EXPECT_EQ(device->DuplicateSoundBuffer(NULL, &copy), DSERR_INVALIDPARAM);
  EXPECT_EQ(device->DuplicateSoundBuffer(original, NULL), DSERR_INVALIDPARAM);
  DIFFERS_UNDER_WINE("its refusal leaves the pointer as it was");
  EXPECT_EQ(copy, nullptr);
}

}  // namespace
