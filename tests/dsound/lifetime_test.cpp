// The sound service's lifetime: PlatformStop closes the output and releases the devices and
// buffers left, the service plays again afterwards, and allocations that fail make their call
// fail.
#include <gtest/gtest.h>

#include "platform_entry.h"
#include "sound_fixture.h"

namespace {

std::vector<BYTE> Loud() { return Pcm16(std::vector<short>(400, 16000)); }

float Peak(const std::vector<float>& mixed) {
  float peak = 0;
  for (float v : mixed) peak = std::max(peak, v < 0 ? -v : v);
  return peak;
}

TEST_F(SoundTest, PlatformStopEndsThePlayingSoundsAndTheServicePlaysAgain) {
  LPDIRECTSOUNDBUFFER playing = MakeBuffer(16, 1, 44100, Loud());
  ASSERT_NE(playing, nullptr);
  ASSERT_EQ(playing->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  ASSERT_GT(Peak(TestMixSound(64)), 0.4f);

  PlatformStop();
  buffers.clear();  // released with the service
  device = NULL;

  EXPECT_EQ(Peak(TestMixSound(64)), 0.0f);  // no mix runs
  ASSERT_EQ(DirectSoundCreate(NULL, &device, NULL), DS_OK);
  ASSERT_EQ(device->SetCooperativeLevel(TestWindow(), DSSCL_PRIORITY), DS_OK);
  LPDIRECTSOUNDBUFFER again = MakeBuffer(16, 1, 44100, Loud());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Peak(TestMixSound(64)), 0.0f);  // what was playing is gone
  ASSERT_EQ(again->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  EXPECT_GT(Peak(TestMixSound(64)), 0.4f);  // the test still drives the new mix
}

TEST_F(SoundTest, CallsThatAllocateFailCleanlyWhenMemoryRunsOut) {
  LPDIRECTSOUND other = NULL;
  EXPECT_GT(TestSweepAllocationFailures(
                [&] {
                  HRESULT hr = DirectSoundCreate(NULL, &other, NULL);
                  if (hr != DS_OK) {
                    EXPECT_EQ(hr, DSERR_OUTOFMEMORY);
                    EXPECT_EQ(other, nullptr);
                  }
                  return hr == DS_OK;
                },
                [&](bool made) {
                  if (made) other->Release();
                }),
            0);

  WAVEFORMATEX format = PcmFormat(16, 2, 22050);
  DSBUFFERDESC description = BufferDescription(&format, 4096);
  LPDIRECTSOUNDBUFFER buffer = NULL;
  EXPECT_GT(TestSweepAllocationFailures(
                [&] {
                  HRESULT hr = device->CreateSoundBuffer(&description, &buffer, NULL);
                  if (hr != DS_OK) {
                    EXPECT_EQ(hr, DSERR_OUTOFMEMORY);
                  }
                  return hr == DS_OK;
                },
                [&](bool made) {
                  if (made) buffer->Release();
                }),
            0);
}

}  // namespace
