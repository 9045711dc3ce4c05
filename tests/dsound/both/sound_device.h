// A sound device object ready for buffers, at the priority level on a window of its own, and
// the buffers a test makes, released with it.
#pragma once

#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include "../../support/on_both.h"

inline WAVEFORMATEX PcmFormat(WORD bits, WORD channels, DWORD rate) {
  WORD align = (WORD)(channels * bits / 8);
  return WAVEFORMATEX{WAVE_FORMAT_PCM, channels, rate, rate * align, align, bits, 0};
}

inline DSBUFFERDESC BufferDescription(WAVEFORMATEX* format, DWORD bytes) {
  DSBUFFERDESC description = {};
  description.dwSize = sizeof description;
  description.dwFlags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
  description.dwBufferBytes = bytes;
  description.lpwfxFormat = format;
  return description;
}

// 16-bit samples as the bytes of a buffer.
inline std::vector<BYTE> Pcm16(const std::vector<short>& samples) {
  std::vector<BYTE> bytes(samples.size() * 2);
  for (size_t i = 0; i < samples.size(); i++) {
    bytes[2 * i] = (BYTE)(samples[i] & 0xFF);
    bytes[2 * i + 1] = (BYTE)((unsigned short)samples[i] >> 8);
  }
  return bytes;
}

class SoundDevice : public testing::Test {
 protected:
  void SetUp() override {
    window = MakePlainWindow(64, 64);
    ASSERT_EQ(DirectSoundCreate(NULL, &device, NULL), DS_OK);
    ASSERT_EQ(device->SetCooperativeLevel(window, DSSCL_PRIORITY), DS_OK);
  }
  void TearDown() override {
    for (LPDIRECTSOUNDBUFFER buffer : buffers) buffer->Release();
    buffers.clear();
    if (device) device->Release();
    device = NULL;
    DestroyWindow(window);
  }

  // A buffer of the given format holding the samples; released by the fixture.
  LPDIRECTSOUNDBUFFER MakeBuffer(WORD bits, WORD channels, DWORD rate, const std::vector<BYTE>& samples) {
    WAVEFORMATEX format = PcmFormat(bits, channels, rate);
    DSBUFFERDESC description = BufferDescription(&format, (DWORD)samples.size());
    LPDIRECTSOUNDBUFFER buffer = NULL;
    EXPECT_EQ(device->CreateSoundBuffer(&description, &buffer, NULL), DS_OK);
    if (buffer == NULL) return NULL;
    LPVOID block1, block2;
    DWORD bytes1, bytes2;
    EXPECT_EQ(buffer->Lock(0, (DWORD)samples.size(), &block1, &bytes1, &block2, &bytes2, 0), DS_OK);
    memcpy(block1, samples.data(), bytes1);
    EXPECT_EQ(buffer->Unlock(block1, bytes1, NULL, 0), DS_OK);
    buffers.push_back(buffer);
    return buffer;
  }

  static bool Playing(LPDIRECTSOUNDBUFFER buffer) {
    DWORD status = 0;
    buffer->GetStatus(&status);
    return (status & DSBSTATUS_PLAYING) != 0;
  }

  HWND window = NULL;
  LPDIRECTSOUND device = NULL;
  std::vector<LPDIRECTSOUNDBUFFER> buffers;
};
