// The SDL audio output for the sound service: one device that pulls stereo float frames.
#pragma once

// Called on SDL's audio thread: fill `frames` frames of interleaved left/right floats.
typedef void (*SdlAudioPull)(float* out, int frames);

// Opens the default audio device at the given rate; returns false where there is none
// (no driver, no device), leaving nothing open.
bool SdlOpenAudioOutput(int rate, SdlAudioPull pull);
void SdlCloseAudioOutput();
