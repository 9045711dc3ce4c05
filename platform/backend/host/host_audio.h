// The host's audio output for the sound service (which resamples every buffer to its rate).
#pragma once

// Called on the backend's audio thread: fill `frames` frames of interleaved left/right floats.
typedef void (*HostAudioPull)(float* out, int frames);

// Opens the default audio device at the given rate; false where there is none (no driver, no
// device), leaving nothing open.
bool HostOpenAudioOutput(int rate, HostAudioPull pull);
void HostCloseAudioOutput();
