// The host's audio output and sample conversion for the sound service.
#pragma once

// Called on the backend's audio thread: fill `frames` frames of interleaved left/right floats.
typedef void (*HostAudioPull)(float* out, int frames);

// Opens the default audio device at the given rate; false where there is none (no driver, no
// device), leaving nothing open.
bool HostOpenAudioOutput(int rate, HostAudioPull pull);
void HostCloseAudioOutput();

// A converter from PCM samples to the output's stereo float frames, with resampling.
struct HostAudioConverter;

// Unsigned 8-bit or signed 16-bit little-endian PCM, mono or stereo, at `rate` frames per
// second, to stereo floats at `outputRate`. NULL when the formats are refused.
HostAudioConverter* HostCreateAudioConverter(int bits, int channels, int rate, int outputRate);
void HostDestroyAudioConverter(HostAudioConverter* converter);

bool HostConverterPut(HostAudioConverter* converter, const void* samples, int bytes);
// Marks the end of the input, so the frames the resampler still holds come out.
void HostConverterFlush(HostAudioConverter* converter);
// Takes up to `frames` converted frames; returns how many it took.
int HostConverterGet(HostAudioConverter* converter, float* out, int frames);
int HostConverterAvailable(HostAudioConverter* converter);  // frames ready to take
void HostConverterClear(HostAudioConverter* converter);
