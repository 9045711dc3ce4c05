// Converters from PCM samples to the audio output's stereo float frames, with resampling.
#pragma once

struct SdlAudioConverter;

// Unsigned 8-bit or signed 16-bit little-endian PCM, mono or stereo, at `rate` frames per
// second, to stereo floats at `outputRate`. NULL when SDL refuses the formats.
SdlAudioConverter* SdlCreateAudioConverter(int bits, int channels, int rate, int outputRate);
void SdlDestroyAudioConverter(SdlAudioConverter* converter);

bool SdlConverterPut(SdlAudioConverter* converter, const void* samples, int bytes);
// Marks the end of the input, so the frames the resampler still holds come out.
void SdlConverterFlush(SdlAudioConverter* converter);
// Takes up to `frames` converted frames; returns how many it took.
int SdlConverterGet(SdlAudioConverter* converter, float* out, int frames);
int SdlConverterAvailable(SdlAudioConverter* converter);  // frames ready to take
void SdlConverterClear(SdlAudioConverter* converter);
