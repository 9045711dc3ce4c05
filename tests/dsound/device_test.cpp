/*
 * Creates and releases devices and buffers, checking which arguments are refused, with which code,
 * and what happens to the output pointer. A device needs a cooperative level before it makes
 * buffers; the plain tests open their own device, while those built on SoundTest use the
 * fixture's. One parameterized suite spoils a valid description in a single way per case, the
 * other plays accepted formats and measures how long they last. The last test releases the device
 * before its buffer and checks that the buffer can still be called.
 */
#include <stdlib.h>

#include "sound_fixture.h"

namespace {

TEST(SoundRecords, HaveThePlatformLayout) {
  // With natural alignment the 18 bytes of members would be padded to 20, so this holds only while
  // the structure is packed.
  EXPECT_EQ(sizeof(WAVEFORMATEX), 18u);
  EXPECT_EQ(offsetof(WAVEFORMATEX, wBitsPerSample), 14u);
  // Four DWORDs take 16 bytes, so the pointer after them needs no padding: 40 bytes in all with
  // 8-byte pointers, 36 with 4-byte ones.
  EXPECT_EQ(sizeof(DSBUFFERDESC), 4 * sizeof(DWORD) + sizeof(void*) + sizeof(GUID));
}

TEST(DirectSoundCreate, RefusesWhatItCannotMake) {
  // An address that is never used, only a mark: finding null later proves that the failing call
  // wrote to the pointer.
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
  GUID empty = {};
  ASSERT_EQ(DirectSoundCreate(&empty, &device, NULL), DS_OK);
  EXPECT_TRUE(TestSoundHasDevice());  // the dummy driver's device
  EXPECT_EQ(device->SetCooperativeLevel(NULL, DSSCL_PRIORITY), DSERR_INVALIDPARAM);
  EXPECT_EQ(device->SetCooperativeLevel(TestWindow(), 0), DSERR_INVALIDPARAM);
  EXPECT_EQ(device->SetCooperativeLevel(TestWindow(), 5), DSERR_INVALIDPARAM);
  WAVEFORMATEX format = PcmFormat(8, 1, 22050);
  DSBUFFERDESC description = BufferDescription(&format, 100);
  LPDIRECTSOUNDBUFFER buffer = NULL;
  // The three refused calls above set no level, so a valid description still fails here; the same
  // one succeeds once the level is taken.
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), DSERR_PRIOLEVELNEEDED);
  EXPECT_EQ(device->SetCooperativeLevel(TestWindow(), DSSCL_PRIORITY), DS_OK);
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), DS_OK);
  ASSERT_NE(buffer, nullptr);
  // Release returns the references left. The buffer goes first, then the device, and with the last
  // device the output closes.
  EXPECT_EQ(buffer->Release(), 0u);
  EXPECT_EQ(device->Release(), 0u);
  EXPECT_FALSE(TestSoundHasDevice());
}

struct BadDescription {
  const char* what;
  // Gets both structures because some cases change the description and others the format it points
  // to.
  void (*spoil)(DSBUFFERDESC* description, WAVEFORMATEX* format);
  HRESULT expected;
};

class CreateSoundBufferRefuses : public SoundTest, public testing::WithParamInterface<BadDescription> {};

TEST_P(CreateSoundBufferRefuses, BadDescriptions) {
  WAVEFORMATEX format = PcmFormat(16, 2, 44100);
  DSBUFFERDESC description = BufferDescription(&format, 4000);
  // Runs after the description is built, yet changes to the format still reach the call, since the
  // description holds its address. Before this the input is valid: 4000 bytes are 1000 frames of 4
  // bytes.
  GetParam().spoil(&description, &format);
  LPDIRECTSOUNDBUFFER buffer = reinterpret_cast<LPDIRECTSOUNDBUFFER>(1);
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), GetParam().expected) << GetParam().what;
  EXPECT_EQ(buffer, nullptr);
}

// Formats that cannot be played give DSERR_BADFORMAT; values that contradict each other or the
// limits give DSERR_INVALIDPARAM. The format is judged before the length: 4000 bytes are no whole
// number of 6-byte frames in the 24-bit and 3-channel cases, yet the answer is DSERR_BADFORMAT.
// The block align of 2 contradicts 16-bit stereo, which needs 4, and 3 bytes are less than one
// frame.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, CreateSoundBufferRefuses,
    testing::Values(
        BadDescription{"size", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwSize = 20; }, DSERR_INVALIDPARAM},
        BadDescription{"unknown flag", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwFlags |= 0x80000000u; },
                       DSERR_INVALIDPARAM},
        BadDescription{"reserved", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwReserved = 1; }, DSERR_INVALIDPARAM},
        BadDescription{"primary", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwFlags |= DSBCAPS_PRIMARYBUFFER; },
                       DSERR_UNSUPPORTED},
        BadDescription{"no format", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->lpwfxFormat = NULL; },
                       DSERR_INVALIDPARAM},
        BadDescription{"not PCM", [](DSBUFFERDESC*, WAVEFORMATEX* f) { f->wFormatTag = 3; }, DSERR_BADFORMAT},
        BadDescription{"24 bits", [](DSBUFFERDESC*, WAVEFORMATEX* f) { *f = PcmFormat(24, 2, 44100); },
                       DSERR_BADFORMAT},
        BadDescription{"3 channels", [](DSBUFFERDESC*, WAVEFORMATEX* f) { *f = PcmFormat(16, 3, 44100); },
                       DSERR_BADFORMAT},
        BadDescription{"rate too low", [](DSBUFFERDESC*, WAVEFORMATEX* f) { f->nSamplesPerSec = 99; },
                       DSERR_BADFORMAT},
        BadDescription{"rate too high", [](DSBUFFERDESC*, WAVEFORMATEX* f) { f->nSamplesPerSec = 100001; },
                       DSERR_BADFORMAT},
        BadDescription{"block align", [](DSBUFFERDESC*, WAVEFORMATEX* f) { f->nBlockAlign = 2; },
                       DSERR_INVALIDPARAM},
        BadDescription{"empty", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwBufferBytes = 0; }, DSERR_INVALIDPARAM},
        BadDescription{"3 bytes", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwBufferBytes = 3; }, DSERR_INVALIDPARAM},
        BadDescription{"too long", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwBufferBytes = DSBSIZE_MAX + 1; },
                       DSERR_INVALIDPARAM}));

TEST_F(SoundTest, CreateSoundBufferRefusesMissingArgumentsAndInjectedFailures) {
  WAVEFORMATEX format = PcmFormat(8, 1, 8000);
  DSBUFFERDESC description = BufferDescription(&format, 100);
  LPDIRECTSOUNDBUFFER buffer = reinterpret_cast<LPDIRECTSOUNDBUFFER>(1);
  EXPECT_EQ(device->CreateSoundBuffer(&description, NULL, NULL), DSERR_INVALIDPARAM);
  EXPECT_EQ(device->CreateSoundBuffer(NULL, &buffer, NULL), DSERR_INVALIDPARAM);
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, reinterpret_cast<LPUNKNOWN>(&buffer)),
            DSERR_NOAGGREGATION);
  // The injected failure is used up by one call, so the same call succeeds right after it.
  TestFailCall("IDirectSound::CreateSoundBuffer", DSERR_OUTOFMEMORY, 0, 1);
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), DSERR_OUTOFMEMORY);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), DS_OK);
  buffers.push_back(buffer);
}

// Only the 16 PCM bytes of the format are read: callers point it into files whose cbSize
// is the data tag. Under the address sanitizer a read of cbSize would be caught here.
TEST_F(SoundTest, ReadsOnlyThePcmPartOfTheFormat) {
  WAVEFORMATEX full = PcmFormat(16, 1, 11025);
  // Exactly 16 bytes on the heap, two fewer than the structure, so that reading cbSize leaves the
  // allocation.
  BYTE* pcmOnly = static_cast<BYTE*>(malloc(16));
  memcpy(pcmOnly, &full, 16);
  DSBUFFERDESC description = BufferDescription(reinterpret_cast<WAVEFORMATEX*>(pcmOnly), 200);
  LPDIRECTSOUNDBUFFER buffer = NULL;
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), DS_OK);
  // Freed before the ASSERT, which returns from the test when it fails and would leak the block.
  free(pcmOnly);
  ASSERT_NE(buffer, nullptr);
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
  // Frames times channels times bits / 8 gives the bytes: 2205 stereo 8-bit frames take 4410. The
  // zero bytes are not silence in 8-bit sound, but only the duration is measured.
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(c.bits, c.channels, c.rate, std::vector<BYTE>(frames * c.channels * c.bits / 8));
  ASSERT_NE(buffer, nullptr);
  ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
  // The resampler may drop or add a few frames at the end.
  EXPECT_NEAR(FramesUntilStopped(buffer, 10 * TestSoundRate()), TestSoundRate() / 10, 8);
}

// The rates 100 and 100000 are the outermost accepted ones; the refusal cases use 99 and 100001.
// At 100 Hz just ten source frames must fill the tenth of a second.
INSTANTIATE_TEST_SUITE_P(Formats, EveryPcmFormat,
                         testing::Values(FormatCase{8, 1, 8000}, FormatCase{8, 2, 22050}, FormatCase{16, 1, 44100},
                                         FormatCase{16, 2, 48000}, FormatCase{8, 1, 100}, FormatCase{16, 2, 100000}));

TEST_F(SoundTest, ReleasingTheDeviceSilencesItsBuffers) {
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(16, 1, 44100, Pcm16(std::vector<short>(1000, 8000)));
  // Looping, so the sound cannot end by itself and only the device's release can explain the stop.
  ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  EXPECT_TRUE(Playing(buffer));
  // Zero although the buffer still exists: a buffer does not count as a reference to its device.
  EXPECT_EQ(device->Release(), 0u);
  // The pointer is dead after the last release and is cleared so that nothing uses it again.
  device = NULL;
  EXPECT_FALSE(Playing(buffer));
  EXPECT_EQ(buffer->Play(0, 0, 0), DSERR_NODRIVER);
  std::vector<float> out = TestMixSound(100);
  EXPECT_EQ(out, std::vector<float>(200, 0.0f));
}

}  // namespace
