#include <SDL.h>

#include "host/host_audio.h"

namespace {

SDL_AudioDeviceID Device = 0;
HostAudioPull Pull = nullptr;

void PullFrames(void*, Uint8* stream, int bytes) {
  Pull(reinterpret_cast<float*>(stream), bytes / (int)(2 * sizeof(float)));
}

}  // namespace

bool HostOpenAudioOutput(int rate, HostAudioPull pull) {
  if (Device != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted;
  SDL_zero(wanted);
  wanted.freq = rate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;  // about 23 ms at 44.1 kHz
  wanted.callback = PullFrames;
  Pull = pull;
  // No changes allowed: SDL converts our format to the hardware's.
  SDL_AudioSpec obtained;
  Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (Device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(Device, 0);
  return true;
}

void HostCloseAudioOutput() {
  if (Device == 0) return;
  SDL_CloseAudioDevice(Device);  // waits for the audio thread to leave the callback
  Device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
