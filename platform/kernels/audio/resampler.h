// PCM samples to stereo float frames at another rate, by linear interpolation between
// neighbouring source frames: how the sound service brings every buffer to the mixer's rate,
// on every host.
#pragma once

struct Resampler;

// Unsigned 8-bit or signed 16-bit little-endian PCM, mono or stereo, at `rate` frames per
// second, to stereo floats at `outputRate`. NULL when the formats are refused or memory is out.
Resampler* CreateResampler(int bits, int channels, int rate, int outputRate);
void DestroyResampler(Resampler* resampler);

// Takes `bytes` bytes of samples (a frame may be split between two puts); false on bad input.
bool PutSamples(Resampler* resampler, const void* samples, int bytes);
// Marks the end of the input, so the frames still waiting for a next source frame come out
// (the last source frame held).
void FlushSamples(Resampler* resampler);
// Takes up to `frames` converted frames into `out`; returns how many it took.
int TakeFrames(Resampler* resampler, float* out, int frames);
int FramesReady(Resampler* resampler);
// Drops everything: the next put starts a new sound from its first frame.
void ClearSamples(Resampler* resampler);
