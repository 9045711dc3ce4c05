// Sound buffers as the platform answers them: the records' layout, refused descriptions and
// values, the blocks a lock gives, and a format read only as far as its PCM part.
#include <gtest/gtest.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#include "sound_device.h"

namespace {

// 18 is not a multiple of 4, so the format structure is packed; default alignment would pad it to
// 20. wBitsPerSample ends at byte 16, where the PCM part stops. The description's size is the
// plain sum of its fields, with pointers of 4 or 8 bytes alike.
TEST(SoundRecords, HaveThePlatformLayout) {
  EXPECT_EQ(sizeof(WAVEFORMATEX), 18u);
  EXPECT_EQ(offsetof(WAVEFORMATEX, wBitsPerSample), 14u);
  EXPECT_EQ(sizeof(DSBUFFERDESC), 4 * sizeof(DWORD) + sizeof(void*) + sizeof(GUID));
}

// A case starts from a good description and spoils it. spoil is a plain function pointer, so the
// lambdas cannot capture; wine is null where Wine gives the same answer.
struct BadDescription {
  const char* what;
  void (*spoil)(DSBUFFERDESC* description, WAVEFORMATEX* format);
  HRESULT expected;
  const char* wine;  // where Wine answers otherwise: what it does
};

class CreateSoundBufferRefuses : public SoundDevice, public testing::WithParamInterface<BadDescription> {};

TEST_P(CreateSoundBufferRefuses, BadDescriptions) {
  WAVEFORMATEX format = PcmFormat(16, 2, 44100);
  DSBUFFERDESC description = BufferDescription(&format, 4000);
  GetParam().spoil(&description, &format);
  if (GetParam().wine) DIFFERS_UNDER_WINE(GetParam().wine);
  // Starts as a value that is not null, so nullptr afterwards shows that the refusal cleared it.
  LPDIRECTSOUNDBUFFER buffer = reinterpret_cast<LPDIRECTSOUNDBUFFER>(1);
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), GetParam().expected) << GetParam().what;
  EXPECT_EQ(buffer, nullptr);
}

// The good format is 16-bit stereo, so a block is 2 * 16 / 8 = 4 bytes: an align of 2 contradicts
// it, and 3 bytes hold less than one block. The 24-bit and 3-channel formats come from PcmFormat
// and agree in themselves, so they are refused for what they ask. Rates 99 and 100001 lie just
// outside 100 to 100000.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, CreateSoundBufferRefuses,
    testing::Values(
        BadDescription{"size", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwSize = 20; }, DSERR_INVALIDPARAM, "its refusal leaves the pointer as it was"},
        BadDescription{"unknown flag", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwFlags |= 0x80000000u; },
                       DSERR_INVALIDPARAM, "it takes the unknown flag"},
        BadDescription{"reserved", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwReserved = 1; }, DSERR_INVALIDPARAM, "it takes a reserved field that is not 0"},
        BadDescription{"primary", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwFlags |= DSBCAPS_PRIMARYBUFFER; },
                       DSERR_UNSUPPORTED, "it refuses a primary buffer with a format with DSERR_INVALIDPARAM"},
        BadDescription{"no format", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->lpwfxFormat = NULL; },
                       DSERR_INVALIDPARAM, nullptr},
        BadDescription{"not PCM", [](DSBUFFERDESC*, WAVEFORMATEX* f) { f->wFormatTag = 3; }, DSERR_BADFORMAT, "it makes the buffer and converts"},
        BadDescription{"24 bits", [](DSBUFFERDESC*, WAVEFORMATEX* f) { *f = PcmFormat(24, 2, 44100); },
                       DSERR_BADFORMAT, "it makes the buffer and converts"},
        BadDescription{"3 channels", [](DSBUFFERDESC*, WAVEFORMATEX* f) { *f = PcmFormat(16, 3, 44100); },
                       DSERR_BADFORMAT, "it makes the buffer and converts"},
        BadDescription{"rate too low", [](DSBUFFERDESC*, WAVEFORMATEX* f) { f->nSamplesPerSec = 99; },
                       DSERR_BADFORMAT, "it makes the buffer and converts"},
        BadDescription{"rate too high", [](DSBUFFERDESC*, WAVEFORMATEX* f) { f->nSamplesPerSec = 100001; },
                       DSERR_BADFORMAT, "it makes the buffer and converts"},
        BadDescription{"block align", [](DSBUFFERDESC*, WAVEFORMATEX* f) { f->nBlockAlign = 2; },
                       DSERR_INVALIDPARAM, nullptr},
        BadDescription{"empty", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwBufferBytes = 0; }, DSERR_INVALIDPARAM, nullptr},
        BadDescription{"3 bytes", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwBufferBytes = 3; }, DSERR_INVALIDPARAM, nullptr},
        BadDescription{"too long", [](DSBUFFERDESC* d, WAVEFORMATEX*) { d->dwBufferBytes = DSBSIZE_MAX + 1; },
                       DSERR_INVALIDPARAM, nullptr}));

// Only the 16 PCM bytes of the format are read: callers point it into files whose cbSize
// is the data tag. Under the address sanitizer a read of cbSize would be caught here.
TEST_F(SoundDevice, ReadsOnlyThePcmPartOfTheFormat) {
  WAVEFORMATEX full = PcmFormat(16, 1, 11025);
  // Exactly 16 bytes, so cbSize would start right past the end of the allocation.
  BYTE* pcmOnly = static_cast<BYTE*>(malloc(16));
  memcpy(pcmOnly, &full, 16);
  DSBUFFERDESC description = BufferDescription(reinterpret_cast<WAVEFORMATEX*>(pcmOnly), 200);
  LPDIRECTSOUNDBUFFER buffer = NULL;
  EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), DS_OK);
  // The format stays the caller's and may be freed as soon as the buffer is made.
  free(pcmOnly);
  // TearDown releases the list without a null check, so a null pointer must not get into it.
  ASSERT_NE(buffer, nullptr);
  buffers.push_back(buffer);
}

TEST_F(SoundDevice, LockGivesOneBlockOrTwoAroundTheEnd) {
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(8, 1, 8000, std::vector<BYTE>(100, 0x80));
  LPVOID block1, block2;
  DWORD bytes1, bytes2;
  // Bytes 90 to 99 form the first block and 0 to 9 the second. Both point into the same memory,
  // which puts them 90 bytes apart.
  ASSERT_EQ(buffer->Lock(90, 20, &block1, &bytes1, &block2, &bytes2, 0), DS_OK);
  EXPECT_EQ(bytes1, 10u);
  EXPECT_EQ(bytes2, 10u);
  EXPECT_EQ(static_cast<BYTE*>(block2) + 90, static_cast<BYTE*>(block1));
  EXPECT_EQ(buffer->Unlock(block1, bytes1, block2, bytes2), DS_OK);

  // DSBLOCK_ENTIREBUFFER overrides the count of 1, but the offset still sets where the first block
  // starts: 50 to 99, then 0 to 49.
  ASSERT_EQ(buffer->Lock(50, 1, &block1, &bytes1, &block2, &bytes2, DSBLOCK_ENTIREBUFFER), DS_OK);
  EXPECT_EQ(bytes1, 50u);
  EXPECT_EQ(bytes2, 50u);
  EXPECT_EQ(buffer->Unlock(block1, bytes1, block2, bytes2), DS_OK);

  // A lock that does not wrap needs no second block, so its pointers may be NULL.
  ASSERT_EQ(buffer->Lock(0, 100, &block1, &bytes1, NULL, NULL, 0), DS_OK);
  EXPECT_EQ(bytes1, 100u);
  EXPECT_EQ(buffer->Unlock(block1, bytes1, NULL, 0), DS_OK);
}

TEST_F(SoundDevice, ControlsRefuseValuesOutOfRangeAndControlsNotAskedFor) {
  LPDIRECTSOUNDBUFFER buffer = MakeBuffer(8, 1, 8000, std::vector<BYTE>(100, 0x80));
  EXPECT_EQ(buffer->SetPan(DSBPAN_LEFT - 1), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->SetPan(DSBPAN_RIGHT + 1), DSERR_INVALIDPARAM);
  // Volume is an attenuation with its top at 0, so 1 is already out of range.
  EXPECT_EQ(buffer->SetVolume(1), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->SetVolume(DSBVOLUME_MIN - 1), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->SetFrequency(DSBFREQUENCY_MIN - 1), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->SetFrequency(DSBFREQUENCY_MAX + 1), DSERR_INVALIDPARAM);
  // DSBFREQUENCY_ORIGINAL is 0, below the minimum, yet accepted: it asks for the buffer's own
  // rate.
  EXPECT_EQ(buffer->SetFrequency(DSBFREQUENCY_ORIGINAL), DS_OK);
  EXPECT_EQ(buffer->GetStatus(NULL), DSERR_INVALIDPARAM);

  WAVEFORMATEX format = PcmFormat(8, 1, 8000);
  DSBUFFERDESC description = BufferDescription(&format, 100);
  // Replaces the flags and so drops the three controls. The values tried below are in range, which
  // leaves the missing control as the reason for refusal.
  description.dwFlags = DSBCAPS_STATIC;
  LPDIRECTSOUNDBUFFER plain = NULL;
  ASSERT_EQ(device->CreateSoundBuffer(&description, &plain, NULL), DS_OK);
  buffers.push_back(plain);
  EXPECT_EQ(plain->SetPan(0), DSERR_CONTROLUNAVAIL);
  EXPECT_EQ(plain->SetVolume(0), DSERR_CONTROLUNAVAIL);
  EXPECT_EQ(plain->SetFrequency(8000), DSERR_CONTROLUNAVAIL);

  // Comes after the checks that Wine answers alike. Positions in the 100-byte buffer end at 99, so
  // 100 is one too far.
  DIFFERS_UNDER_WINE("it takes a position at the buffer's end and Play's reserved and priority arguments");
  EXPECT_EQ(buffer->SetCurrentPosition(100), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->Play(1, 0, 0), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->Play(0, 1, 0), DSERR_INVALIDPARAM);
  EXPECT_FALSE(Playing(buffer));
}

}  // namespace
