// Pausing a slot's sound and its voices, and playing them on from where they stopped: a
// stopped buffer keeps its play position.
#include "sound/slot_voices.h"

void PauseSlot(int slot) {
  if (slot < 0 || slot >= SOUND_SLOTS) return;
  for (int player = 0; player <= SLOT_VOICES; player++) {
    LPDIRECTSOUNDBUFFER buffer = SlotPlayerBuffer(slot, player);
    if (buffer == NULL) continue;
    DWORD status = 0;
    if (buffer->GetStatus(&status) != DS_OK || (status & DSBSTATUS_PLAYING) == 0) continue;
    if (buffer->Stop() != DS_OK) continue;
    SlotPlayerTable[slot].paused[player] =
        (BYTE)(PausedPlaying | ((status & DSBSTATUS_LOOPING) ? PausedLooping : 0));
  }
}

void ResumeSlot(int slot) {
  if (slot < 0 || slot >= SOUND_SLOTS) return;
  for (int player = 0; player <= SLOT_VOICES; player++) {
    BYTE& paused = SlotPlayerTable[slot].paused[player];
    LPDIRECTSOUNDBUFFER buffer = SlotPlayerBuffer(slot, player);
    if (buffer != NULL && paused != 0) buffer->Play(0, 0, (paused & PausedLooping) ? DSBPLAY_LOOPING : 0);
    paused = 0;
  }
}
