/*
 * Tests creating a sound device, setting its cooperative level, making buffers from it and
 * releasing it. The DirectSoundCreate tests open devices of their own, while the SoundTest ones
 * use the fixture's, with the mix advancing only as the test asks for frames. Sounds are therefore
 * timed by counting mixed frames, not by waiting.
 */
#include <stdlib.h>

#include "sound_fixture.h"

namespace {


TEST(DirectSoundCreate, RefusesWhatItCannotMake) {
  // A junk non-null value, so the null checks below prove that the failing call itself cleared the
  // pointer.
  LPDIRECTSOUND device = reinterpret_cast<LPDIRECTSOUND>(1);
  EXPECT_EQ(DirectSoundCreate(NULL, NULL, NULL), DSERR_INVALIDPARAM);
  EXPECT_EQ(DirectSoundCreate(NULL, &device, reinterpret_cast<LPUNKNOWN>(&device)), DSERR_NOAGGREGATION);
  EXPECT_EQ(device, nullptr);
  GUID other = {1, 2, 3, {4}};
  EXPECT_EQ(DirectSoundCreate(&other, &device, NULL), DSERR_NODRIVER);
  EXPECT_EQ(device, nullptr);
  TestFailCall("DirectSoundCreate", DSERR_NODRIVER, 0, 1);
  EXPECT_EQ(DirectSoundCreate(NULL, &device, NULL), DSERR_NODRIVER);
  EXPECT_EQ(device, nullptr);
}

TEST(DirectSoundCreate, OpensTheDefaultDeviceAndTakesThePriorityLevel) {
  LPDIRECTSOUND device = NULL;
  // An all-zero GUID opens the default device just as NULL does.
  GUID empty = {};
  ASSERT_EQ(DirectSoundCreate(&empty, &device, NULL), DS_OK);
  EXPECT_TRUE(TestSoundHasDevice());  // the dummy driver's device
  EXPECT_EQ(device->SetCooperativeLevel(NULL, DSSCL_PRIORITY), DSERR_INVALIDPARAM);
  // DirectSound's levels run from 1 to 4, so 0 and 5 lie just outside them.
  EXPECT_EQ(device->SetCooperativeLevel(TestWindow(), 0), DSERR_INVALIDPARAM);
  EXPECT_EQ(device->SetCooperativeLevel(TestWindow(), 5), DSERR_INVALIDPARAM);
  WAVEFORMATEX format = PcmFormat(8, 1, 22050);
  DSBUFFERDESC description = BufferDescription(&format, 100);
  LPDIRECTSOUNDBUFFER buffer = NULL;
  // The refused calls above set no level, so a buffer is still refused; the same description
  // succeeds once the level is accepted.
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), DSERR_PRIOLEVELNEEDED);
  EXPECT_EQ(device->SetCooperativeLevel(TestWindow(), DSSCL_PRIORITY), DS_OK);
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), DS_OK);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->Release(), 0u);
  EXPECT_EQ(device->Release(), 0u);
  EXPECT_FALSE(TestSoundHasDevice());
}


TEST_F(SoundTest, CreateSoundBufferRefusesMissingArgumentsAndInjectedFailures) {
  WAVEFORMATEX format = PcmFormat(8, 1, 8000);
  DSBUFFERDESC description = BufferDescription(&format, 100);
  LPDIRECTSOUNDBUFFER buffer = reinterpret_cast<LPDIRECTSOUNDBUFFER>(1);
  EXPECT_EQ(device->CreateSoundBuffer(&description, NULL, NULL), DSERR_INVALIDPARAM);
  EXPECT_EQ(device->CreateSoundBuffer(NULL, &buffer, NULL), DSERR_INVALIDPARAM);
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, reinterpret_cast<LPUNKNOWN>(&buffer)),
            DSERR_NOAGGREGATION);
  TestFailCall("IDirectSound::CreateSoundBuffer", DSERR_OUTOFMEMORY, 0, 1);
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), DSERR_OUTOFMEMORY);
  EXPECT_EQ(buffer, nullptr);
  // The injected failure is spent by the one call above, so the same arguments now succeed.
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), DS_OK);
  buffers.push_back(buffer);
}


struct FormatCase {
  WORD bits, channels;
  DWORD rate;
};

class EveryPcmFormat : public SoundTest, public testing::WithParamInterface<FormatCase> {};

// 8 or 16 bits, mono or stereo, any rate: a tenth of a second plays a tenth of a second.
TEST_P(EveryPcmFormat, PlaysForItsDuration) {
  FormatCase c = GetParam();
  DWORD frames = c.rate / 10;
  // Bytes are frames times the frame size: 22050 Hz in 8-bit stereo gives 2205 frames and 4410
  // bytes. Their content is irrelevant, as only the duration is measured.
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(c.bits, c.channels, c.rate, std::vector<BYTE>(frames * c.channels * c.bits / 8));
  ASSERT_NE(buffer, nullptr);
  // The count below is capped at ten seconds of output, so a sound that never stops fails the test
  // instead of hanging it.
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  // The resampler may drop or add a few frames at the end.
  EXPECT_NEAR(FramesUntilStopped(buffer, 10 * TestSoundRate()), TestSoundRate() / 10, 8);
}

// The last two cases are extremes: 100 Hz leaves just 10 frames to play, 100000 Hz has 10000.
INSTANTIATE_TEST_SUITE_P(Formats, EveryPcmFormat,
                         testing::Values(FormatCase{8, 1, 8000}, FormatCase{8, 2, 22050}, FormatCase{16, 1, 44100},
                                         FormatCase{16, 2, 48000}, FormatCase{8, 1, 100}, FormatCase{16, 2, 100000}));

TEST_F(SoundTest, ReleasingTheDeviceSilencesItsBuffers) {
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(16, 1, 44100, Pcm16(std::vector<short>(1000, 8000)));
  // Looping, so the sound cannot end by itself and only the device's release can explain its
  // stopping.
  ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  EXPECT_TRUE(Playing(buffer));
  EXPECT_EQ(device->Release(), 0u);
  device = NULL;
  EXPECT_FALSE(Playing(buffer));
  // The buffer object outlives its device and still answers calls, but can no longer play.
  EXPECT_EQ(buffer->Play(0, 0, 0), DSERR_NODRIVER);
  std::vector<float> out = TestMixSound(100);
  // 100 stereo frames make 200 values, all exactly zero.
  EXPECT_EQ(out, std::vector<float>(200, 0.0f));
}

}  // namespace
