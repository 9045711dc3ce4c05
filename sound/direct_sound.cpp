// The sound system's set-up and release, and the state it owns.
#include <string.h>

#include "app/framework_entry.h"
#include "sound/slot_voices.h"
#include "sound/wave_file.h"

LPDIRECTSOUND pDirectSound = NULL;
LPDIRECTSOUNDBUFFER SoundBuffer[SOUND_SLOTS];
WaveFile* pWave = NULL;
int SoundCount = 0;

bool InitDirectSound(HWND window) {
  if (DirectSoundCreate(NULL, &pDirectSound, NULL) != DS_OK) return false;
  // On failure pDirectSound stays set for ReleaseDirectSound.
  if (pDirectSound->SetCooperativeLevel(window, DSSCL_PRIORITY) != DS_OK) return false;
  return true;
}

// Safe to run again: everything it releases it also empties.
void ReleaseDirectSound() {
  if (pWave != NULL) {
    delete pWave;
    pWave = NULL;
  }
  for (int slot = 0; slot < SOUND_SLOTS; slot++) {
    ReleaseSlotVoices(slot);
    if (SoundBuffer[slot] != NULL) {
      SoundBuffer[slot]->Release();
      SoundBuffer[slot] = NULL;
    }
  }
  if (pDirectSound != NULL) {
    pDirectSound->Release();
    pDirectSound = NULL;
  }
}

// The objects themselves are released by ReleaseDirectSound.
void StartSoundState() {
  pDirectSound = NULL;
  for (LPDIRECTSOUNDBUFFER& buffer : SoundBuffer) buffer = NULL;
  pWave = NULL;
  SoundCount = 0;
  memset(SlotPlayerTable, 0, sizeof SlotPlayerTable);  // the voices went with the release
  MasterVolume = 0;
}
