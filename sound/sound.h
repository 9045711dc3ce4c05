// Sound slots: 400 buffers loaded from wave files and played by slot number. Units and
// each call's bad input: docs/sound.md.
#pragma once

#include "app/globals.h"

#define SOUND_SLOTS 400
#define SLOT_VOICES 16  // the sounds of one slot that PlaySlotVoice lets overlap

class WaveFile;

extern LPDIRECTSOUND pDirectSound;
extern LPDIRECTSOUNDBUFFER SoundBuffer[SOUND_SLOTS];  // an empty pointer is an empty slot
extern WaveFile* pWave;  // the reader of the latest load, its file still mapped
extern int SoundCount;   // the slot the next LoadSound fills

bool InitDirectSound(HWND window);
bool LoadSoundToSlot(int& slot, const char* path);
int LoadSound(const char* path);
void PlaySlot(LONG pan, LONG volume, DWORD flags, int slot);
void PlaySlotOnce(LONG pan, LONG volume, int slot);
void StopSlot(int slot);
void SetSlotFrequency(int slot, DWORD frequency);
bool IsSlotPlaying(int slot);
// Plays the slot's sound once more on a voice of its own while earlier plays go on; the
// voice's number (0 to SLOT_VOICES - 1), or -1 when every voice plays or the slot is empty.
int PlaySlotVoice(LONG pan, LONG volume, int slot);
// Stops the slot's sound and its voices where they are; ResumeSlot plays them on from there.
void PauseSlot(int slot);
void ResumeSlot(int slot);
// Added to every sound's volume, in the same units: 0 (as loaded) down to -10000 (silent).
void SetMasterVolume(LONG volume);
extern LONG MasterVolume;
void ReleaseDirectSound();
