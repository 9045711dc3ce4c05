// The SDL backend's state and its start and stop.
#include <SDL.h>

#include "host/host_backend.h"
#include "sdl/sdl_shared.h"
#include "sdl/sdl_state.h"

SdlState Sdl;

namespace {

// The state as at the program's start, but for what lasts as long as the process: a display
// connection once lost stays lost, and Xlib keeps the handler ours passes errors on to.
void StartAfresh() {
  bool connectionLost = Sdl.loss.connectionLost;
  void (*previousErrorHandler)() = Sdl.loss.previousErrorHandler;
  Sdl = SdlState{};
  Sdl.loss.connectionLost = connectionLost;
  Sdl.loss.previousErrorHandler = previousErrorHandler;
}

}  // namespace

void HostStart() { StartAfresh(); }

void HostStop() {
  // A window still open (one its service did not destroy) keeps its screen and its watch.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
  SdlFreeScreenImage();
  StartAfresh();
}
