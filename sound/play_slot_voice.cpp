// Overlapping plays of one slot's sound: each on a voice of its own, a duplicate of the slot's
// buffer sharing its samples, made the first time it is needed.
#include <string.h>

#include "sound/slot_voices.h"

namespace {

bool VoiceIsFree(int slot, int voice) {
  LPDIRECTSOUNDBUFFER buffer = SlotPlayerTable[slot].voice[voice];
  if (buffer == NULL) return true;
  if (SlotPlayerTable[slot].paused[1 + voice] != 0) return false;  // paused: it plays on later
  DWORD status = 0;
  // A status that cannot be read leaves the voice to its sound.
  if (buffer->GetStatus(&status) != DS_OK) return false;
  return (status & DSBSTATUS_PLAYING) == 0;
}

}  // namespace

int PlaySlotVoice(LONG pan, LONG volume, int slot) {
  if (slot < 0 || slot >= SOUND_SLOTS || SoundBuffer[slot] == NULL || pDirectSound == NULL) return -1;
  SlotPlayers& players = SlotPlayerTable[slot];
  for (int voice = 0; voice < SLOT_VOICES; voice++) {
    if (!VoiceIsFree(slot, voice)) continue;
    if (players.voice[voice] == NULL &&
        pDirectSound->DuplicateSoundBuffer(SoundBuffer[slot], &players.voice[voice]) != DS_OK) {
      players.voice[voice] = NULL;
      return -1;
    }
    LPDIRECTSOUNDBUFFER buffer = players.voice[voice];
    buffer->SetCurrentPosition(0);
    buffer->SetPan(pan);
    SetPlayerVolume(slot, 1 + voice, volume);
    if (buffer->Play(0, 0, 0) != DS_OK) return -1;
    return voice;
  }
  return -1;
}
