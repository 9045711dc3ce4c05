#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>

#include "host/host_audio.h"

namespace {

SDL_AudioDeviceID Device = 0;
HostAudioPull Pull = nullptr;
void* Alsa = nullptr;  // our hold on the ALSA library while SDL may use it

// ALSA's library writes every failed look-up of a device to stderr, a screenful on a machine
// without a sound card. SDL loads it by name; loaded first here, the same copy gets a handler
// that drops those reports (a missing device is said once, below).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
void DropAlsaReport(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
  if (Alsa != nullptr) return;
  Alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (Alsa == nullptr) return;  // no ALSA here: nothing to quiet
  auto setHandler = reinterpret_cast<int (*)(AlsaErrorHandler)>(dlsym(Alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(DropAlsaReport);
}

void ReleaseAlsa() {
  if (Alsa == nullptr) return;
  dlclose(Alsa);
  Alsa = nullptr;
}

// Without a device the program runs on in silence; one line says so.
void SaySoundIsOff() { fprintf(stderr, "sound is off: no audio device (%s)\n", SDL_GetError()); }

void PullFrames(void*, Uint8* stream, int bytes) {
  Pull(reinterpret_cast<float*>(stream), bytes / (int)(2 * sizeof(float)));
}

}  // namespace

bool HostOpenAudioOutput(int rate, HostAudioPull pull) {
  if (Device != 0) return true;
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
  Pull = pull;
  // No changes allowed: SDL converts our format to the hardware's.
  SDL_AudioSpec obtained;
  Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (Device == 0) {
    SaySoundIsOff();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ReleaseAlsa();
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
  ReleaseAlsa();
}
