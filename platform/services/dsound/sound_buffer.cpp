// The buffer's methods. Each works on the buffer's state inside a MixerSection, so the
// audio thread sees it whole.
#include <math.h>
#include <stdlib.h>

#include "dsound/dsound_objects.h"
#include "dsound/dsound_state.h"
#include "dsound/mixer.h"
#include "replay/replay.h"
#include "seam_points.h"

namespace {

// Hundredths of a decibel of attenuation as an amplitude factor; the minimum is silence.
float AttenuationGain(LONG hundredths) {
  if (hundredths <= DSBVOLUME_MIN) return 0.0f;
  return powf(10.0f, (float)hundredths / 2000.0f);
}

// A block passes when it starts inside the samples and its length fits in what is left after it.
// In a 1000-byte buffer a block at 900 may be 100 bytes long. A pointer just past the end fails
// even with a length of 0.
bool InBuffer(const DsoundBuffer* b, LPVOID block, DWORD bytes) {
  const BYTE* p = static_cast<const BYTE*>(block);
  return p >= b->samples.get() && p < b->samples.get() + b->bytes && bytes <= (DWORD)(b->samples.get() + b->bytes - p);
}

// Pan and volume: a control the buffer was made with, a value in range, new gains.
HRESULT SetGainControl(DsoundBuffer* b, DWORD control, LONG value, LONG low, LONG high, LONG DsoundBuffer::*setting) {
  // Both checks come before anything is written, so a refused call leaves the old setting and
  // gains.
  if (!(b->flags & control)) return DSERR_CONTROLUNAVAIL;
  if (value < low || value > high) return DSERR_INVALIDPARAM;
  MixerSection section;
  b->*setting = value;
  // The mix multiplies by the gains, not by pan or volume, so they must be renewed in the same
  // section as the setting.
  UpdateBufferGains(b);
  return DS_OK;
}

}  // namespace

// Pan attenuates only the far side: to the right it lowers the left channel, and back.
void UpdateBufferGains(DsoundBuffer* buffer) {
  float volume = AttenuationGain(buffer->volume);
  buffer->gainLeft = volume * (buffer->pan > 0 ? AttenuationGain(-buffer->pan) : 1.0f);
  buffer->gainRight = volume * (buffer->pan < 0 ? AttenuationGain(buffer->pan) : 1.0f);
}

HRESULT IDirectSoundBuffer::Lock(DWORD offset, DWORD bytes, LPVOID* block1, LPDWORD bytes1, LPVOID* block2,
                                 LPDWORD bytes2, DWORD flags) {
  if (block1) *block1 = nullptr;
  if (bytes1) *bytes1 = 0;
  if (block2) *block2 = nullptr;
  if (bytes2) *bytes2 = 0;
  LONG hr;
  if (SeamCallFails("IDirectSoundBuffer::Lock", &hr)) return hr;
  if (block1 == nullptr || bytes1 == nullptr) return DSERR_INVALIDPARAM;
  DsoundBuffer* b = ObjectOf(this);
  MixerSection section;
  if (flags & DSBLOCK_FROMWRITECURSOR) offset = b->position;
  if (flags & DSBLOCK_ENTIREBUFFER) bytes = b->bytes;
  if (offset >= b->bytes || bytes == 0 || bytes > b->bytes) return DSERR_INVALIDPARAM;
  DWORD first = bytes < b->bytes - offset ? bytes : b->bytes - offset;
  bool wraps = first < bytes;
  if (wraps && (block2 == nullptr || bytes2 == nullptr)) return DSERR_INVALIDPARAM;
  *block1 = b->samples.get() + offset;
  *bytes1 = first;
  if (wraps) {
    *block2 = b->samples.get();
    *bytes2 = bytes - first;
  }
  b->locks++;
  return DS_OK;
}

HRESULT IDirectSoundBuffer::Unlock(LPVOID block1, DWORD bytes1, LPVOID block2, DWORD bytes2) {
  LONG hr;
  if (SeamCallFails("IDirectSoundBuffer::Unlock", &hr)) return hr;
  DsoundBuffer* b = ObjectOf(this);
  MixerSection section;
  if (b->locks == 0 || !InBuffer(b, block1, bytes1) || (block2 != nullptr && !InBuffer(b, block2, bytes2)))
    return DSERR_INVALIDPARAM;
  b->locks--;
  return DS_OK;
}

HRESULT IDirectSoundBuffer::SetCurrentPosition(DWORD offset) {
  LONG hr;
  if (SeamCallFails("IDirectSoundBuffer::SetCurrentPosition", &hr)) return hr;
  DsoundBuffer* b = ObjectOf(this);
  MixerSection section;
  if (offset >= b->bytes) return DSERR_INVALIDPARAM;
  b->position = offset - offset % b->blockAlign;
  b->flushed = false;
  ClearSamples(b->converter.get());
  return DS_OK;
}

HRESULT IDirectSoundBuffer::SetPan(LONG pan) {
  LONG hr;
  if (SeamCallFails("IDirectSoundBuffer::SetPan", &hr)) return hr;
  return SetGainControl(ObjectOf(this), DSBCAPS_CTRLPAN, pan, DSBPAN_LEFT, DSBPAN_RIGHT, &DsoundBuffer::pan);
}

HRESULT IDirectSoundBuffer::SetVolume(LONG volume) {
  LONG hr;
  if (SeamCallFails("IDirectSoundBuffer::SetVolume", &hr)) return hr;
  return SetGainControl(ObjectOf(this), DSBCAPS_CTRLVOLUME, volume, DSBVOLUME_MIN, DSBVOLUME_MAX,
                        &DsoundBuffer::volume);
}

// A new frequency needs a new converter. The frames the old one held but had not yet
// given out are handed to the new one again from the samples, so the sound goes on
// from where it was heard.
HRESULT IDirectSoundBuffer::SetFrequency(DWORD frequency) {
  LONG hr;
  if (SeamCallFails("IDirectSoundBuffer::SetFrequency", &hr)) return hr;
  DsoundBuffer* b = ObjectOf(this);
  if (!(b->flags & DSBCAPS_CTRLFREQUENCY)) return DSERR_CONTROLUNAVAIL;
  if (frequency == DSBFREQUENCY_ORIGINAL) frequency = b->originalFrequency;
  if (frequency < DSBFREQUENCY_MIN || frequency > DSBFREQUENCY_MAX) return DSERR_INVALIDPARAM;
  MixerSection section;
  if (frequency == b->frequency) return DS_OK;
  Resampler* converter = CreateResampler(b->bits, b->channels, (int)frequency, MixerRate);
  if (converter == nullptr) return DSERR_OUTOFMEMORY;
  unsigned long long pending =
      (unsigned long long)FramesReady(b->converter.get()) * b->frequency / MixerRate * b->blockAlign;
  pending %= b->playableBytes;
  if (pending <= b->position)
    b->position -= (DWORD)pending;
  else
    b->position = b->looping ? b->playableBytes - ((DWORD)pending - b->position) : 0;
  b->converter.reset(converter);
  b->frequency = frequency;
  b->flushed = false;
  return DS_OK;
}

HRESULT IDirectSoundBuffer::Play(DWORD reserved, DWORD priority, DWORD flags) {
  LONG hr;
  if (SeamCallFails("IDirectSoundBuffer::Play", &hr)) return hr;
  if (reserved != 0 || priority != 0) return DSERR_INVALIDPARAM;
  DsoundBuffer* b = ObjectOf(this);
  MixerSection section;
  if (b->device == nullptr) return DSERR_NODRIVER;
  b->playing = true;
  b->looping = (flags & DSBPLAY_LOOPING) != 0;
  return DS_OK;
}

HRESULT IDirectSoundBuffer::Stop() {
  LONG hr;
  if (SeamCallFails("IDirectSoundBuffer::Stop", &hr)) return hr;
  MixerSection section;
  ObjectOf(this)->playing = false;
  return DS_OK;
}

namespace {

HRESULT GetStatusLive(IDirectSoundBuffer* self, LPDWORD status) {
  LONG hr;
  if (SeamCallFails("IDirectSoundBuffer::GetStatus", &hr)) return hr;
  if (status == nullptr) return DSERR_INVALIDPARAM;
  DsoundBuffer* b = ObjectOf(self);
  MixerSection section;
  *status = b->playing ? DSBSTATUS_PLAYING | (b->looping ? DSBSTATUS_LOOPING : 0) : 0;
  return DS_OK;
}

}  // namespace

// Whether a sound still plays depends on the output's pace: the game sees the recording's.
HRESULT IDirectSoundBuffer::GetStatus(LPDWORD status) {
  if (Replaying()) {
    Record r = TakeRecord(RECORD_SOUND_STATUS);
    if (r.v[0] == DS_OK) {
      if (status == nullptr) ReplayMismatch("IDirectSoundBuffer::GetStatus(NULL)", RecordCallName(r.kind));
      *status = (DWORD)r.v[1];
    }
    return (HRESULT)r.v[0];
  }
  HRESULT hr = GetStatusLive(this, status);
  if (Recording()) {
    Record r;
    r.kind = RECORD_SOUND_STATUS;
    r.v[0] = hr;
    r.v[1] = hr == DS_OK ? *status : 0;
    RecordValue(r);
  }
  return hr;
}

ULONG IDirectSoundBuffer::Release() {
  SeamCallFails("IDirectSoundBuffer::Release", nullptr);  // logged only
  DsoundBuffer* b = ObjectOf(this);
  std::unique_ptr<DsoundBuffer> gone;
  {
    MixerSection section;
    if (--b->references > 0) return b->references;
    gone = Dsound().buffers.Take(this);
  }
  return 0;  // the samples and the converter go with the buffer, outside the section
}
