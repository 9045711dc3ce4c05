// What stands behind the service's interfaces: the device object and each buffer's samples,
// settings and play state. Buffer state is shared with the audio thread and changes only
// inside a MixerSection.
#pragma once

#include <memory>

#include "dsound/dsound.h"
#include "audio/resampler.h"

struct ResamplerRelease {
  void operator()(Resampler* resampler) const { DestroyResampler(resampler); }
};

struct DsoundDevice : IDirectSound {
  ULONG references = 1;
  DWORD level = 0;  // cooperative level; 0 until set
};

struct DsoundBuffer : IDirectSoundBuffer {
  ULONG references = 1;
  DsoundDevice* device = nullptr;  // empty once the device object is gone: it never plays again
  DWORD flags = 0;
  std::shared_ptr<BYTE[]> samples;  // shared by the buffer's duplicates
  DWORD bytes = 0;
  DWORD playableBytes = 0;  // whole frames only
  WORD channels = 0, bits = 0, blockAlign = 0;
  DWORD originalFrequency = 0, frequency = 0;
  LONG pan = 0, volume = 0;
  float gainLeft = 1, gainRight = 1;
  int locks = 0;  // a locked buffer is not read by the mixer
  bool playing = false, looping = false;
  bool flushed = false;  // the converter was told the input ended
  DWORD position = 0;    // the next byte to hand to the converter
  unsigned long long silentRemainder = 0;  // a silent output's move, in parts of an output frame
  std::unique_ptr<Resampler, ResamplerRelease> converter;  // to the output's frames at `frequency`
};

inline DsoundBuffer* ObjectOf(IDirectSoundBuffer* buffer) { return static_cast<DsoundBuffer*>(buffer); }
inline DsoundDevice* ObjectOf(IDirectSound* device) { return static_cast<DsoundDevice*>(device); }

// A buffer's pan and volume as the gains the mixer applies to its left and right channels.
void UpdateBufferGains(DsoundBuffer* buffer);
