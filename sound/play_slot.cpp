// Playing, stopping, re-tuning and querying the sound of a slot. An empty slot, or a
// number outside the table (such as the -1 of a failed LoadSound), does nothing.
#include "sound/slot_voices.h"

namespace {

LPDIRECTSOUNDBUFFER SlotBuffer(int slot) { return slot >= 0 && slot < SOUND_SLOTS ? SoundBuffer[slot] : NULL; }

}  // namespace

// Starts the sound again from its beginning, also when it plays already.
void PlaySlot(LONG pan, LONG volume, DWORD flags, int slot) {
  LPDIRECTSOUNDBUFFER buffer = SlotBuffer(slot);
  if (buffer == NULL) return;
  SlotPlayerTable[slot].paused[0] = 0;  // a paused sound starts over instead
  buffer->SetCurrentPosition(0);
  buffer->SetPan(pan);
  SetPlayerVolume(slot, 0, volume);
  buffer->Play(0, 0, flags);
}

void PlaySlotOnce(LONG pan, LONG volume, int slot) { PlaySlot(pan, volume, 0, slot); }

// The slot's own sound and its voices; a paused one is stopped for good.
void StopSlot(int slot) {
  LPDIRECTSOUNDBUFFER buffer = SlotBuffer(slot);
  if (buffer == NULL) return;
  buffer->Stop();
  for (int player = 0; player <= SLOT_VOICES; player++) {
    SlotPlayerTable[slot].paused[player] = 0;
    LPDIRECTSOUNDBUFFER voice = player > 0 ? SlotPlayerBuffer(slot, player) : NULL;
    if (voice != NULL) voice->Stop();
  }
}

void SetSlotFrequency(int slot, DWORD frequency) {
  LPDIRECTSOUNDBUFFER buffer = SlotBuffer(slot);
  if (buffer == NULL) return;
  buffer->SetFrequency(frequency);
  for (int voice = 1; voice <= SLOT_VOICES; voice++)
    if (LPDIRECTSOUNDBUFFER b = SlotPlayerBuffer(slot, voice)) b->SetFrequency(frequency);
}

// A failed query leaves the status at 0 and so reads as not playing.
bool IsSlotPlaying(int slot) {
  LPDIRECTSOUNDBUFFER buffer = SlotBuffer(slot);
  if (buffer == NULL) return false;
  DWORD status = 0;
  buffer->GetStatus(&status);
  return (status & DSBSTATUS_PLAYING) != 0;
}
