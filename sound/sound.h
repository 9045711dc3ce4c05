// Sound slots: 400 buffers loaded from wave files and played by slot number. Units and
// each call's bad input: docs/sound.md.
#pragma once

#include "app/globals.h"

#define SOUND_SLOTS 400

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
void ReleaseDirectSound();
