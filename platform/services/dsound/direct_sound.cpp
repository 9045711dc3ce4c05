// The device object: cooperative level and the making of buffers; and the service's state,
// started with the first device and stopped by DsoundStop.
#include <stdlib.h>
#include <string.h>

#include <memory>

#include "dsound/dsound_objects.h"
#include "dsound/dsound_state.h"
#include "dsound/mixer.h"
#include "host/host_audio.h"
#include "seam_points.h"
#include "shared/no_throw.h"
#include "shared/service_state.h"

namespace {

// Checks what callers ask for, builds device and buffer objects, and hands them to the tables in
// DsoundState; callers get bare interface pointers to objects the tables own. A buffer is put
// together outside the mixer's lock, while no other thread can reach it, and enters its table
// inside a MixerSection, because the audio thread walks that table. A device needs a cooperative
// level before it makes a new buffer. The first device opens the audio output through MixerAttach
// and the last release closes it through MixerDetach, both called with the lock free.
const DWORD KnownBufferFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_STATIC | DSBCAPS_LOCHARDWARE | DSBCAPS_LOCSOFTWARE |
                               DSBCAPS_CTRL3D | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME |
                               DSBCAPS_CTRLPOSITIONNOTIFY | DSBCAPS_STICKYFOCUS | DSBCAPS_GLOBALFOCUS |
                               DSBCAPS_GETCURRENTPOSITION2;

// The PCM part of a wave format: the 16 bytes before cbSize, which is never read.
struct PcmFormat {
  WORD formatTag;
  WORD channels;
  DWORD samplesPerSec;
  DWORD avgBytesPerSec;
  WORD blockAlign;
  WORD bitsPerSample;
};
static_assert(sizeof(PcmFormat) == 16, "the PCM fields of a wave format take 16 bytes");

// Secondary buffers of 8- or 16-bit PCM, mono or stereo, at any rate the service plays.
// The average byte rate is not checked: nothing uses it.
HRESULT CheckDescription(LPCDSBUFFERDESC description, PcmFormat* format) {
  if (description->dwSize != sizeof(DSBUFFERDESC) || (description->dwFlags & ~KnownBufferFlags) != 0 ||
      description->dwReserved != 0)
    return DSERR_INVALIDPARAM;
  // Both flags are known, so they pass the test above and are answered as unsupported rather than
  // invalid.
  if (description->dwFlags & (DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRL3D)) return DSERR_UNSUPPORTED;
  if (description->lpwfxFormat == nullptr) return DSERR_INVALIDPARAM;
  // Copied rather than read in place, since the caller's pointer may lead into file data at any
  // alignment.
  memcpy(format, description->lpwfxFormat, sizeof *format);
  if (format->formatTag != WAVE_FORMAT_PCM || (format->channels != 1 && format->channels != 2) ||
      (format->bitsPerSample != 8 && format->bitsPerSample != 16) || format->samplesPerSec < DSBFREQUENCY_MIN ||
      format->samplesPerSec > DSBFREQUENCY_MAX)
    return DSERR_BADFORMAT;
  // A frame holds one sample per channel: 16-bit stereo takes 2 * 16 / 8 = 4 bytes.
  if (format->blockAlign != format->channels * format->bitsPerSample / 8) return DSERR_INVALIDPARAM;
  // The size need not be a multiple of blockAlign. Frames take at most 4 bytes, so DSBSIZE_MIN
  // leaves at least one whole frame, and AdvanceBuffer can wrap by the frame count without
  // dividing by zero.
  if (description->dwBufferBytes < DSBSIZE_MIN || description->dwBufferBytes > DSBSIZE_MAX)
    return DSERR_INVALIDPARAM;
  return DS_OK;
}

bool IsEmptyGuid(const GUID* guid) {
  static const GUID empty = {};
  return memcmp(guid, &empty, sizeof empty) == 0;
}

ServiceState<DsoundState> State;

}  // namespace

DsoundState& Dsound() { return State.Get(); }
DsoundState* DsoundIfStarted() { return State.IfStarted(); }

void DsoundStop() {
  DsoundState* dsound = State.IfStarted();
  if (dsound == nullptr) return;
  // The audio thread reads the buffers: it ends before they go.
  if (dsound->users > 0) HostCloseAudioOutput();
  // Withdraws the view that MixerAttach handed out before the state goes, since its functions
  // reach the state through Dsound(), which would start a new one.
  SeamMixerOpened(nullptr);
  State.Stop();
}

HRESULT WINAPI DirectSoundCreate(LPGUID device, LPDIRECTSOUND* directSound, LPUNKNOWN outer) {
  // Cleared before any check, so a failing call leaves the caller a null pointer.
  if (directSound != nullptr) *directSound = nullptr;
  LONG hr;
  if (SeamCallFails("DirectSoundCreate", &hr)) return hr;
  if (directSound == nullptr) return DSERR_INVALIDPARAM;
  if (outer != nullptr) return DSERR_NOAGGREGATION;
  if (device != nullptr && !IsEmptyGuid(device)) return DSERR_NODRIVER;
  return NoThrow<HRESULT>(DSERR_OUTOFMEMORY, [&] {
    auto made = std::make_unique<DsoundDevice>();
    // Taken before the move, which leaves `made` empty.
    IDirectSound* object = made.get();
    Dsound().devices.Add(std::move(made));  // the audio thread reads only the buffers
    MixerAttach();  // never fails: without an audio device the output is silent
    *directSound = object;
    return DS_OK;
  });
}

HRESULT IDirectSound::SetCooperativeLevel(HWND window, DWORD level) {
  LONG hr;
  if (SeamCallFails("IDirectSound::SetCooperativeLevel", &hr)) return hr;
  // Zero is refused, so a level once set cannot return to the unset value that CreateSoundBuffer
  // rejects.
  if (window == nullptr || level < DSSCL_NORMAL || level > DSSCL_WRITEPRIMARY) return DSERR_INVALIDPARAM;
  ObjectOf(this)->level = level;
  return DS_OK;
}

HRESULT IDirectSound::CreateSoundBuffer(LPCDSBUFFERDESC description, LPDIRECTSOUNDBUFFER* buffer, LPUNKNOWN outer) {
  if (buffer != nullptr) *buffer = nullptr;
  LONG hr;
  if (SeamCallFails("IDirectSound::CreateSoundBuffer", &hr)) return hr;
  if (buffer == nullptr) return DSERR_INVALIDPARAM;
  if (outer != nullptr) return DSERR_NOAGGREGATION;
  if (description == nullptr) return DSERR_INVALIDPARAM;
  PcmFormat format;
  hr = CheckDescription(description, &format);
  if (hr != DS_OK) return hr;
  if (ObjectOf(this)->level == 0) return DSERR_PRIOLEVELNEEDED;
  return NoThrow<HRESULT>(DSERR_OUTOFMEMORY, [&] {
    auto b = std::make_unique<DsoundBuffer>();
    b->bytes = description->dwBufferBytes;
    b->samples.reset(new BYTE[b->bytes]);
    b->converter.reset(
        CreateResampler(format.bitsPerSample, format.channels, (int)format.samplesPerSec, MixerRate));
    if (b->converter == nullptr) return DSERR_OUTOFMEMORY;
    // 8-bit PCM is unsigned with its midpoint at 0x80; 16-bit PCM is signed around 0.
    memset(b->samples.get(), format.bitsPerSample == 8 ? 0x80 : 0x00, b->bytes);  // silence until written
    b->device = ObjectOf(this);
    b->flags = description->dwFlags;
    b->channels = format.channels;
    b->bits = format.bitsPerSample;
    b->blockAlign = format.blockAlign;
    // Drops a partial frame at the end: 10 bytes of 4-byte frames leave 8 playable.
    b->playableBytes = b->bytes - b->bytes % b->blockAlign;
    b->originalFrequency = b->frequency = format.samplesPerSec;
    UpdateBufferGains(b.get());
    IDirectSoundBuffer* made = b.get();
    {
      MixerSection section;
      Dsound().buffers.Add(std::move(b));
    }
    *buffer = made;
    return DS_OK;
  });
}

HRESULT IDirectSound::DuplicateSoundBuffer(LPDIRECTSOUNDBUFFER original, LPDIRECTSOUNDBUFFER* duplicate) {
  if (duplicate != nullptr) *duplicate = nullptr;
  LONG hr;
  if (SeamCallFails("IDirectSound::DuplicateSoundBuffer", &hr)) return hr;
  if (original == nullptr || duplicate == nullptr) return DSERR_INVALIDPARAM;
  return NoThrow<HRESULT>(DSERR_OUTOFMEMORY, [&] {
    DsoundBuffer* from = ObjectOf(original);
    auto b = std::make_unique<DsoundBuffer>();
    {
      MixerSection section;
      if (from->device != ObjectOf(this)) return DSERR_INVALIDCALL;  // another device's, or one gone
      b->device = from->device;
      b->flags = from->flags;
      // Shares the memory, so samples written through either buffer are heard in both, and the
      // last holder frees it. Position, locks and play flags are not copied: the duplicate starts
      // stopped at 0.
      b->samples = from->samples;
      b->bytes = from->bytes;
      b->playableBytes = from->playableBytes;
      b->channels = from->channels;
      b->bits = from->bits;
      b->blockAlign = from->blockAlign;
      b->originalFrequency = from->originalFrequency;
      b->frequency = from->frequency;
      b->pan = from->pan;
      b->volume = from->volume;
    }
    // Each buffer needs its own converter, which holds samples in progress. It starts from the
    // current frequency, which SetFrequency may have moved away from the original.
    b->converter.reset(CreateResampler(b->bits, b->channels, (int)b->frequency, MixerRate));
    if (b->converter == nullptr) return DSERR_OUTOFMEMORY;
    // Gains are derived again from the copied settings: volume 0 and pan 2000 give 10^(-2000/2000)
    // = 0.1 on the left and 1 on the right.
    UpdateBufferGains(b.get());
    IDirectSoundBuffer* made = b.get();
    {
      MixerSection section;
      // The lock was free while the converter was made, so the device may have been released
      // since. MixerForget clears only buffers already in the table; without this second check the
      // duplicate would keep a pointer to a device that is gone.
      if (from->device == nullptr) return DSERR_INVALIDCALL;
      Dsound().buffers.Add(std::move(b));
    }
    *duplicate = made;
    return DS_OK;
  });
}

ULONG IDirectSound::Release() {
  SeamCallFails("IDirectSound::Release", nullptr);  // logged only
  DsoundDevice* object = ObjectOf(this);
  if (--object->references > 0) return object->references;
  {
    // One section covers both steps, so the audio thread never meets a buffer whose device has
    // left the table.
    MixerSection section;
    MixerForget(object);
    Dsound().devices.Remove(this);
  }
  // Called after the section ends: it takes the same lock itself, and closing the output may have
  // to wait for a last pull that wants it.
  MixerDetach();
  return 0;
}
