// What the framework keeps beside each slot's buffer: its voices (duplicates of the buffer that
// PlaySlotVoice plays on), the volume each buffer was asked for (the master volume is added to
// it), and which of them PauseSlot stopped. Index 0 is the slot's own buffer, 1 to SLOT_VOICES
// its voices.
#pragma once

#include "sound/sound.h"

struct SlotPlayers {
  LPDIRECTSOUNDBUFFER voice[SLOT_VOICES];  // made on first need; empty until then
  LONG volume[1 + SLOT_VOICES];            // as asked, before the master volume
  BYTE paused[1 + SLOT_VOICES];            // 0, or PausedPlaying / PausedLooping
};

enum { PausedPlaying = 1, PausedLooping = 2 };

extern SlotPlayers SlotPlayerTable[SOUND_SLOTS];

// The buffer behind a slot's player (0 its own, 1.. its voices); empty when there is none.
LPDIRECTSOUNDBUFFER SlotPlayerBuffer(int slot, int player);
// Sets a player's volume with the master volume added, and remembers what was asked.
void SetPlayerVolume(int slot, int player, LONG volume);
// Releases a slot's voices and forgets their state (the slot's own buffer is left alone).
void ReleaseSlotVoices(int slot);
