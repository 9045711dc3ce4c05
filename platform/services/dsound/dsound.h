// The sound service: a device object that makes sound buffers, and buffers that hold PCM
// samples and play them once or looping, with pan, volume and frequency. All buffers are
// mixed into the default audio output; without one they play into a silent output that
// keeps real time, so their status behaves the same.
#pragma once

#include "win32/types.h"

#define WAVE_FORMAT_PCM 1

// The wave format record, packed as on the platform (18 bytes). For PCM only the first 16
// bytes are read: callers may point it into a file where cbSize holds something else.
#pragma pack(push, 1)
struct WAVEFORMATEX {
  WORD wFormatTag;
  WORD nChannels;
  DWORD nSamplesPerSec;
  DWORD nAvgBytesPerSec;
  WORD nBlockAlign;
  WORD wBitsPerSample;
  WORD cbSize;
};
#pragma pack(pop)
typedef WAVEFORMATEX* LPWAVEFORMATEX;
typedef const WAVEFORMATEX* LPCWAVEFORMATEX;

struct DSBUFFERDESC {
  DWORD dwSize;  // sizeof(DSBUFFERDESC)
  DWORD dwFlags;
  DWORD dwBufferBytes;
  DWORD dwReserved;
  LPWAVEFORMATEX lpwfxFormat;
  GUID guid3DAlgorithm;
};
typedef DSBUFFERDESC* LPDSBUFFERDESC;
typedef const DSBUFFERDESC* LPCDSBUFFERDESC;

#define MAKE_DSHRESULT(code) MAKE_HRESULT(1, 0x878, code)
#define DS_OK S_OK
#define DSERR_ALLOCATED MAKE_DSHRESULT(10)
#define DSERR_CONTROLUNAVAIL MAKE_DSHRESULT(30)
#define DSERR_INVALIDPARAM E_INVALIDARG
#define DSERR_INVALIDCALL MAKE_DSHRESULT(50)
#define DSERR_GENERIC E_FAIL
#define DSERR_PRIOLEVELNEEDED MAKE_DSHRESULT(70)
#define DSERR_OUTOFMEMORY E_OUTOFMEMORY
#define DSERR_BADFORMAT MAKE_DSHRESULT(100)
#define DSERR_UNSUPPORTED E_NOTIMPL
#define DSERR_NODRIVER MAKE_DSHRESULT(120)
#define DSERR_BUFFERLOST MAKE_DSHRESULT(150)
#define DSERR_NOAGGREGATION ((HRESULT)0x80040110L)

#define DSSCL_NORMAL 0x00000001
#define DSSCL_PRIORITY 0x00000002
#define DSSCL_EXCLUSIVE 0x00000003
#define DSSCL_WRITEPRIMARY 0x00000004

#define DSBCAPS_PRIMARYBUFFER 0x00000001
#define DSBCAPS_STATIC 0x00000002
#define DSBCAPS_LOCHARDWARE 0x00000004
#define DSBCAPS_LOCSOFTWARE 0x00000008
#define DSBCAPS_CTRL3D 0x00000010
#define DSBCAPS_CTRLFREQUENCY 0x00000020
#define DSBCAPS_CTRLPAN 0x00000040
#define DSBCAPS_CTRLVOLUME 0x00000080
#define DSBCAPS_CTRLPOSITIONNOTIFY 0x00000100
#define DSBCAPS_STICKYFOCUS 0x00004000
#define DSBCAPS_GLOBALFOCUS 0x00008000
#define DSBCAPS_GETCURRENTPOSITION2 0x00010000

#define DSBPLAY_LOOPING 0x00000001

#define DSBSTATUS_PLAYING 0x00000001
#define DSBSTATUS_BUFFERLOST 0x00000002
#define DSBSTATUS_LOOPING 0x00000004

#define DSBLOCK_FROMWRITECURSOR 0x00000001
#define DSBLOCK_ENTIREBUFFER 0x00000002

#define DSBPAN_LEFT -10000
#define DSBPAN_CENTER 0
#define DSBPAN_RIGHT 10000
#define DSBVOLUME_MIN -10000
#define DSBVOLUME_MAX 0
#define DSBFREQUENCY_ORIGINAL 0
#define DSBFREQUENCY_MIN 100
#define DSBFREQUENCY_MAX 100000
#define DSBSIZE_MIN 4
#define DSBSIZE_MAX 0x0FFFFFFF

struct IDirectSoundBuffer;
typedef IDirectSoundBuffer* LPDIRECTSOUNDBUFFER;

// Made only by DirectSoundCreate; the layer's own object stands behind it.
struct IDirectSound {
  HRESULT SetCooperativeLevel(HWND window, DWORD level);
  HRESULT CreateSoundBuffer(LPCDSBUFFERDESC description, LPDIRECTSOUNDBUFFER* buffer, LPUNKNOWN outer);
  // A second buffer over the same samples, with the original's format, controls, pan, volume
  // and frequency, stopped at its start: each plays on its own.
  HRESULT DuplicateSoundBuffer(LPDIRECTSOUNDBUFFER original, LPDIRECTSOUNDBUFFER* duplicate);
  ULONG Release();

 protected:
  IDirectSound() = default;
  ~IDirectSound() = default;
};
typedef IDirectSound* LPDIRECTSOUND;

// Made only by CreateSoundBuffer. Every method is safe while the sound plays.
struct IDirectSoundBuffer {
  // Two blocks: the second is used when offset + bytes runs past the end of the buffer.
  HRESULT Lock(DWORD offset, DWORD bytes, LPVOID* block1, LPDWORD bytes1, LPVOID* block2, LPDWORD bytes2,
               DWORD flags);
  HRESULT Unlock(LPVOID block1, DWORD bytes1, LPVOID block2, DWORD bytes2);
  HRESULT SetCurrentPosition(DWORD offset);
  HRESULT SetPan(LONG pan);              // DSBPAN_LEFT .. DSBPAN_RIGHT: the far side attenuated
  HRESULT SetVolume(LONG volume);        // DSBVOLUME_MIN .. DSBVOLUME_MAX, hundredths of a decibel
  HRESULT SetFrequency(DWORD frequency);  // DSBFREQUENCY_MIN .. MAX, or DSBFREQUENCY_ORIGINAL
  HRESULT Play(DWORD reserved, DWORD priority, DWORD flags);
  HRESULT Stop();
  HRESULT GetStatus(LPDWORD status);
  ULONG Release();

 protected:
  IDirectSoundBuffer() = default;
  ~IDirectSoundBuffer() = default;
};

// The default device only: the device identifier must be empty (or all zero).
HRESULT WINAPI DirectSoundCreate(LPGUID device, LPDIRECTSOUND* directSound, LPUNKNOWN outer);
