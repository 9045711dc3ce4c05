// The backend's windows are SDL windows, named by their SDL window ids. Each window holds a
// start of SDL's video, so video runs while any window is alive.
#include <SDL.h>
#include <sys/stat.h>

#include "host/host_window.h"
#include "sdl/sdl_shared.h"
#include "sdl/sdl_state.h"

namespace {

void Remember(const char* what) { SDL_snprintf(Sdl.lastError, sizeof Sdl.lastError, "%s", what); }

// Whether a Wayland compositor could be reached at all: its socket is WAYLAND_DISPLAY when that
// is a path, else a name in XDG_RUNTIME_DIR. Without either, Wayland's library only prints an
// error of its own ("XDG_RUNTIME_DIR is invalid") before the program's line that says why no
// display could be opened.
bool WaylandReachable() {
  const char* display = SDL_getenv("WAYLAND_DISPLAY");
  if (display != NULL && display[0] == '/') return true;
  const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
  struct stat info;
  return runtime != NULL && runtime[0] == '/' && stat(runtime, &info) == 0 && S_ISDIR(info.st_mode);
}

// Only drivers that show a window on a screen: left to itself SDL falls back to one that draws
// nowhere (offscreen), and the program would run unseen. The drivers without a screen are used
// only when the environment names them in SDL_VIDEODRIVER, as the tests do. False when the
// library has no driver with a screen.
bool ChooseVideoDrivers() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked != NULL && asked[0] != '\0') {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // the environment's choice, not an earlier one of ours
    return true;
  }
  char drivers[256] = "";
  for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
    const char* name = SDL_GetVideoDriver(i);
    if (name == NULL || SDL_strcmp(name, "offscreen") == 0 || SDL_strcmp(name, "dummy") == 0 ||
        SDL_strcmp(name, "evdev") == 0 || (SDL_strcmp(name, "wayland") == 0 && !WaylandReachable()))
      continue;
    if (drivers[0] != '\0') SDL_strlcat(drivers, ",", sizeof drivers);
    SDL_strlcat(drivers, name, sizeof drivers);
  }
  if (drivers[0] == '\0') return false;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  return true;
}

}  // namespace

// The X11 driver connects to the session bus through libdbus, whose state is given back only
// by dbus_shutdown, which a library may not call for its process (SDL does not). Not ours to
// free: leak checks of sanitizer builds leave libdbus out. Weak, so a test's own list wins.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

SDL_Window* SdlWindowOf(HostWindow window) {
  if (window == 0 || SDL_WasInit(SDL_INIT_VIDEO) == 0 || SdlDisplayLost()) return NULL;
  return SDL_GetWindowFromID(window);
}

HostWindow HostCreateWindow(const char* title, int x, int y, int width, int height) {
  // Closing the window is the program's business (a close message), not a reason to quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SdlDisplayLost()) {
    Remember("the connection to the display was lost");
    return 0;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && !ChooseVideoDrivers()) {
    Remember("no video driver that shows windows");
    return 0;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Remember(SDL_GetError());
    return 0;
  }
  SDL_Window* sdl = SDL_CreateWindow(title, x, y, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
  if (sdl == NULL) {
    Remember(SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
  }
  Remember("");
  SdlWatchForLoss(sdl);
  return SDL_GetWindowID(sdl);
}

void HostDestroyWindow(HostWindow window) {
  if (SdlDisplayLost()) {
    SdlForgetScreen(window);
    return;
  }
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL) return;
  SdlForgetScreen(window);
  SDL_DestroyWindow(sdl);
  SdlForgetLoss(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    SdlEndLossWatch();
    SdlFreeScreenImage();
  }
}

const char* HostVideoError() { return Sdl.lastError; }

void HostSetWindowTitle(HostWindow window, const char* title) {
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL || SdlWindowLost(window)) return;
  SDL_SetWindowTitle(sdl, title ? title : "");
}

void HostShowWindow(HostWindow window, bool show) {
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL || SdlWindowLost(window)) return;
  if (!show) {
    SDL_HideWindow(sdl);
    return;
  }
  SDL_ShowWindow(sdl);
  SDL_RaiseWindow(sdl);
  SDL_SetWindowInputFocus(sdl);
}

void SdlWindowShown(HostWindow window) {
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL || SdlWindowLost(window)) return;
  SDL_RaiseWindow(sdl);
  SDL_SetWindowInputFocus(sdl);
}

void HostSetWindowIcon(HostWindow window, const uint32_t* pixels, int width, int height) {
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon == NULL) return;
  SDL_SetWindowIcon(sdl, icon);
  SDL_FreeSurface(icon);
}

void HostShowCursor(bool show) {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}
