// The state kept beside the slots' buffers, and the volume with the master volume added.
#include "sound/slot_voices.h"

#include <string.h>

SlotPlayers SlotPlayerTable[SOUND_SLOTS];
LONG MasterVolume = 0;

LPDIRECTSOUNDBUFFER SlotPlayerBuffer(int slot, int player) {
  if (slot < 0 || slot >= SOUND_SLOTS || player < 0 || player > SLOT_VOICES) return NULL;
  return player == 0 ? SoundBuffer[slot] : SlotPlayerTable[slot].voice[player - 1];
}

void SetPlayerVolume(int slot, int player, LONG volume) {
  LPDIRECTSOUNDBUFFER buffer = SlotPlayerBuffer(slot, player);
  if (buffer == NULL) return;
  // A volume out of its range goes to the buffer as it is, which refuses it as ever.
  if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX) {
    buffer->SetVolume(volume);
    return;
  }
  SlotPlayerTable[slot].volume[player] = volume;
  LONG heard = volume + MasterVolume;
  buffer->SetVolume(heard < DSBVOLUME_MIN ? DSBVOLUME_MIN : heard);
}

void ReleaseSlotVoices(int slot) {
  if (slot < 0 || slot >= SOUND_SLOTS) return;
  SlotPlayers& players = SlotPlayerTable[slot];
  for (LPDIRECTSOUNDBUFFER& voice : players.voice)
    if (voice != NULL) {
      voice->Release();
      voice = NULL;
    }
  memset(players.volume, 0, sizeof players.volume);
  memset(players.paused, 0, sizeof players.paused);
}

void SetMasterVolume(LONG volume) {
  if (volume < DSBVOLUME_MIN) volume = DSBVOLUME_MIN;
  if (volume > DSBVOLUME_MAX) volume = DSBVOLUME_MAX;
  MasterVolume = volume;
  for (int slot = 0; slot < SOUND_SLOTS; slot++)
    for (int player = 0; player <= SLOT_VOICES; player++)
      if (SlotPlayerBuffer(slot, player) != NULL) SetPlayerVolume(slot, player, SlotPlayerTable[slot].volume[player]);
}
