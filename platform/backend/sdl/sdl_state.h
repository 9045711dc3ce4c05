// The SDL backend's state, all in one place: the audio device, the screens the windows show
// and their pixels, the windows watched for loss, and the last video error.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "host/host_audio.h"
#include "host/host_window.h"

struct SDL_Surface;
struct _XDisplay;

struct SdlState {
  struct Audio {
    uint32_t device = 0;  // SDL's audio device id; 0 while closed
    HostAudioPull pull = nullptr;
    void* alsa = nullptr;  // our hold on the ALSA library while SDL may use it
  } audio;

  // The window surface whose memory HostPrepareScreens took last.
  struct PreparedPixels {
    SDL_Surface* surface;
    void* pixels;
    int width, height;
  };
  // The screen each window shows once a display mode is set. The program has one window; a
  // few slots keep tests that make several honest.
  struct ScreenRecord {
    HostWindow window;  // 0: a free slot
    int width, height;
    bool coversDesktop;  // full screen made by the backend, where no window manager does it
    PreparedPixels prepared;
  };
  struct Screen {
    ScreenRecord screens[8] = {};
    unsigned long screensThread = 0;  // SDL's id of the thread that set the display modes
    // The image drawn in place of a window surface of another format, its pixels beyond the
    // last size black as a new image's; freed when the video stops.
    uint32_t* image = nullptr;
    size_t imagePixels = 0, imageCapacity = 0;
    // The window surface last shown: its pixels are kept for the next lock of that window,
    // until the window is uncovered or resized.
    HostWindow shownWindow = 0;
    SDL_Surface* shownSurface = nullptr;
    int shownWidth = 0, shownHeight = 0;
  } screen;

  struct Watched {
    HostWindow window;  // 0: a free slot, or a lost window the backend has destroyed since
    bool lost, reported;
    _XDisplay* display;  // X11 only: the connection and the window's id there
    unsigned long xid;
  };
  struct Loss {
    Watched table[16] = {};
    void (*previousErrorHandler)() = nullptr;  // Xlib's handler before ours, of its own type
    bool connectionLost = false;
  } loss;

  char lastError[256] = "";
};

extern SdlState Sdl;
