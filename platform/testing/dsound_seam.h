// Test seam for the sound service: the mix driven by the test instead of by real time.
//
// The service's calls log under these names (and fail through TestFailCall):
// "DirectSoundCreate", "IDirectSound::SetCooperativeLevel", "IDirectSound::CreateSoundBuffer",
// "IDirectSound::DuplicateSoundBuffer",
// "IDirectSound::Release" (logged only), and "IDirectSoundBuffer::" followed by Lock, Unlock,
// SetCurrentPosition, SetPan, SetVolume, SetFrequency, Play, Stop, GetStatus, Release (logged only).
#pragma once

#include <stddef.h>

#include <vector>

// The output's frames per second.
int TestSoundRate();

// From now on the output (device or silent clock) no longer advances the mix; only
// TestMixSound does. TestStopDrivingSoundMix gives it back to the output, which counts its
// time from then on.
void TestDriveSoundMix();
void TestStopDrivingSoundMix();

// Mixes `frames` frames as the output would and returns them: left, right, left, ...
std::vector<float> TestMixSound(int frames);

// True when an audio device pulls the mix; false for the silent output that follows the
// tick clock (TestSetClock and TestAdvanceClock drive it).
bool TestSoundHasDevice();

// Output frames made by resampling the buffers since the program started: the work of the mix.
unsigned long long TestSoundFramesResampled();
