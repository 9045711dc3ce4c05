#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>

#include "host/host_audio.h"
#include "sdl/sdl_state.h"

namespace {

// ALSA's library writes every failed look-up of a device to stderr, a screenful on a machine
// without a sound card. SDL loads it by name; loaded first here, the same copy gets a handler
// that drops those reports (a missing device is said once, below).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
void DropAlsaReport(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
  if (Sdl.audio.alsa != nullptr) return;
  Sdl.audio.alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (Sdl.audio.alsa == nullptr) return;  // no ALSA here: nothing to quiet
  auto setHandler = reinterpret_cast<int (*)(AlsaErrorHandler)>(dlsym(Sdl.audio.alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(DropAlsaReport);
}

void ReleaseAlsa() {
  if (Sdl.audio.alsa == nullptr) return;
  dlclose(Sdl.audio.alsa);
  Sdl.audio.alsa = nullptr;
}

// Without a device the program runs on in silence; one line says so.
void SaySoundIsOff() { fprintf(stderr, "sound is off: no audio device (%s)\n", SDL_GetError()); }

void PullFrames(void*, Uint8* stream, int bytes) {
  Sdl.audio.pull(reinterpret_cast<float*>(stream), bytes / (int)(2 * sizeof(float)));
}

}  // namespace

bool HostOpenAudioOutput(int rate, HostAudioPull pull) {
  if (Sdl.audio.device != 0) return true;
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SaySoundIsOff();
    ReleaseAlsa();
    return false;
  }
  SDL_AudioSpec wanted;
  SDL_zero(wanted);
  wanted.freq = rate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;  // about 23 ms at 44.1 kHz
  wanted.callback = PullFrames;
  Sdl.audio.pull = pull;
  // No changes allowed: SDL converts our format to the hardware's.
  SDL_AudioSpec obtained;
  Sdl.audio.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (Sdl.audio.device == 0) {
    SaySoundIsOff();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ReleaseAlsa();
    return false;
  }
  SDL_PauseAudioDevice(Sdl.audio.device, 0);
  return true;
}

void HostCloseAudioOutput() {
  if (Sdl.audio.device == 0) return;
  SDL_CloseAudioDevice(Sdl.audio.device);  // waits for the audio thread to leave the callback
  Sdl.audio.device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ReleaseAlsa();
}
