// Loading a wave file into a slot: one static buffer that holds the whole sound.
#include <string.h>

#include <new>

#include "app/app.h"
#include "sound/slot_voices.h"
#include "sound/wave_file.h"

namespace {

// Every failure past the slot check ends the program; FatalError releases what was made.
bool LoadFails(const char* step) {
  FatalError(MainWindow, step);
  return false;
}

}  // namespace

// Without a sound system there is nothing to load into: false, with no message.
bool LoadSoundToSlot(int& slot, const char* path) {
  int n = slot;
  if (n < 0 || n >= SOUND_SLOTS || pDirectSound == NULL) return false;
  if (pWave != NULL) {
    delete pWave;
    pWave = NULL;
  }
  pWave = new (std::nothrow) WaveFile;
  if (pWave == NULL) return LoadFails("pWave");
  if (!pWave->Open(path)) return LoadFails("pWave-Open sounds");
  ReleaseSlotVoices(n);  // they play the sound being replaced
  if (SoundBuffer[n] != NULL) {
    SoundBuffer[n]->Release();
    SoundBuffer[n] = NULL;
  }

  DSBUFFERDESC description;
  memset(&description, 0, sizeof description);
  description.dwSize = sizeof description;
  description.dwFlags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
  description.dwBufferBytes = pWave->GetDataSize();
  description.lpwfxFormat = pWave->GetFormat();
  if (pDirectSound->CreateSoundBuffer(&description, &SoundBuffer[n], NULL) != DS_OK)
    return LoadFails("CreateSoundBuffer");

  DWORD size = pWave->GetDataSize();
  pWave->Rewind();
  LPVOID block1, block2;
  DWORD bytes1, bytes2;
  if (SoundBuffer[n]->Lock(0, size, &block1, &bytes1, &block2, &bytes2, 0) != DS_OK)
    return LoadFails("SoundBuffer[n]->Lock");
  // The whole buffer is locked from its start, so the first block holds it all; the bound
  // only guards against a platform that gives less.
  DWORD filled = bytes1 < size ? bytes1 : size;
  pWave->Read(block1, filled);
  SoundBuffer[n]->Unlock(block1, filled, NULL, 0);
  slot = n;
  return true;
}

int LoadSound(const char* path) {
  int n = SoundCount;
  if (!LoadSoundToSlot(n, path)) return -1;
  SoundCount++;
  return n;
}
