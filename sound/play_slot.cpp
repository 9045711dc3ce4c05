// Playing, stopping, re-tuning and querying the sound of a slot. An empty slot, or a
// number outside the table (such as the -1 of a failed LoadSound), does nothing.
#include "sound/sound.h"

namespace {

LPDIRECTSOUNDBUFFER SlotBuffer(int slot) { return slot >= 0 && slot < SOUND_SLOTS ? SoundBuffer[slot] : NULL; }

}  // namespace

// Starts the sound again from its beginning, also when it plays already.
void PlaySlot(LONG pan, LONG volume, DWORD flags, int slot) {
  LPDIRECTSOUNDBUFFER buffer = SlotBuffer(slot);
  if (buffer == NULL) return;
  buffer->SetCurrentPosition(0);
  buffer->SetPan(pan);
  buffer->SetVolume(volume);
  buffer->Play(0, 0, flags);
}

void PlaySlotOnce(LONG pan, LONG volume, int slot) { PlaySlot(pan, volume, 0, slot); }

void StopSlot(int slot) {
  LPDIRECTSOUNDBUFFER buffer = SlotBuffer(slot);
  if (buffer != NULL) buffer->Stop();
}

void SetSlotFrequency(int slot, DWORD frequency) {
  LPDIRECTSOUNDBUFFER buffer = SlotBuffer(slot);
  if (buffer != NULL) buffer->SetFrequency(frequency);
}

// A failed query leaves the status at 0 and so reads as not playing.
bool IsSlotPlaying(int slot) {
  LPDIRECTSOUNDBUFFER buffer = SlotBuffer(slot);
  if (buffer == NULL) return false;
  DWORD status = 0;
  buffer->GetStatus(&status);
  return (status & DSBSTATUS_PLAYING) != 0;
}
