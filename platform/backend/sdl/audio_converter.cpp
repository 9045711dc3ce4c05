// SDL's audio streams do the conversion; a converter is a stream under another name.
#include <SDL.h>

#include "host/host_audio.h"

namespace {

// A frame out is one float for each of two channels, matching the AUDIO_F32SYS and 2 given to each
// new stream.
const int OutputFrameBytes = 2 * sizeof(float);

SDL_AudioStream* StreamOf(HostAudioConverter* converter) { return reinterpret_cast<SDL_AudioStream*>(converter); }

}  // namespace

HostAudioConverter* HostCreateAudioConverter(int bits, int channels, int rate, int outputRate) {
  // Eight-bit samples are unsigned; every other value of bits is taken as signed 16-bit
  // little-endian.
  SDL_AudioFormat format = bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  SDL_AudioStream* stream = SDL_NewAudioStream(format, (Uint8)channels, rate, AUDIO_F32SYS, 2, outputRate);
  return reinterpret_cast<HostAudioConverter*>(stream);
}

void HostDestroyAudioConverter(HostAudioConverter* converter) {
  if (converter) SDL_FreeAudioStream(StreamOf(converter));
}

bool HostConverterPut(HostAudioConverter* converter, const void* samples, int bytes) {
  return SDL_AudioStreamPut(StreamOf(converter), samples, bytes) == 0;
}

// Makes the tail SDL holds back for resampling available, so a sound's end can be got without more
// input.
void HostConverterFlush(HostAudioConverter* converter) { SDL_AudioStreamFlush(StreamOf(converter)); }

int HostConverterGet(HostAudioConverter* converter, float* out, int frames) {
  int bytes = SDL_AudioStreamGet(StreamOf(converter), out, frames * OutputFrameBytes);
  // SDL's -1 for an error becomes 0 frames, the same answer as an empty stream.
  return bytes > 0 ? bytes / OutputFrameBytes : 0;
}

int HostConverterAvailable(HostAudioConverter* converter) {
  return SDL_AudioStreamAvailable(StreamOf(converter)) / OutputFrameBytes;
}

void HostConverterClear(HostAudioConverter* converter) { SDL_AudioStreamClear(StreamOf(converter)); }
