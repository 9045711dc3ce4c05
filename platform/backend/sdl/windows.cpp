// The backend's windows are SDL windows, named by their SDL window ids. Each window holds a
// start of SDL's video, so video runs while any window is alive.
#include <SDL.h>
#include <sys/stat.h>

#include "host/host_screen.h"
#include "host/host_window.h"
#include "sdl/sdl_shared.h"

namespace {

// The screen each window shows once a display mode is set. The program has one window; a few
// slots keep tests that make several honest.
struct ScreenRecord {
  HostWindow window;  // 0: a free slot
  int width, height;
  bool coversDesktop;  // full screen made by the backend, where no window manager does it
};
ScreenRecord Screens[8];

ScreenRecord* FindScreen(HostWindow window) {
  if (window == 0) return NULL;
  for (ScreenRecord& r : Screens)
    if (r.window == window) return &r;
  return NULL;
}

char LastError[256] = "";

void Remember(const char* what) { SDL_snprintf(LastError, sizeof LastError, "%s", what); }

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

// The bounds of the display the window is on; false when SDL knows none.
bool DisplayBoundsOf(SDL_Window* sdl, SDL_Rect* bounds) {
  int display = SDL_GetWindowDisplayIndex(sdl);
  return display >= 0 && SDL_GetDisplayBounds(display, bounds) == 0;
}

// The borderless window over the whole desktop of its display.
void CoverDesktop(SDL_Window* sdl) {
  SDL_Rect whole;
  int display = SDL_GetWindowDisplayIndex(sdl);
  SDL_SetWindowBordered(sdl, SDL_FALSE);
  if (display >= 0 && SDL_GetDisplayBounds(display, &whole) == 0) {
    SDL_SetWindowPosition(sdl, whole.x, whole.y);
    SDL_SetWindowSize(sdl, whole.w, whole.h);
  }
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
    if (ScreenRecord* r = FindScreen(window)) *r = ScreenRecord{};
    return;
  }
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL) return;
  if (ScreenRecord* r = FindScreen(window)) *r = ScreenRecord{};
  SDL_DestroyWindow(sdl);
  SdlForgetLoss(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    SdlEndLossWatch();
    SdlFreeScreenImage();
  }
}

const char* HostVideoError() { return LastError; }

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

void HostShowScreen(HostWindow window, int width, int height) {
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL) return;
  ScreenRecord* r = FindScreen(window);
  if (r == NULL)
    for (ScreenRecord& slot : Screens)
      if (slot.window == 0) {
        r = &slot;
        break;
      }
  if (r != NULL) *r = ScreenRecord{window, width, height, false};
  // The window's own framebuffer: one backed by a renderer texture presents slowly.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (r != NULL && !SdlWindowManagerRuns(sdl)) {
    CoverDesktop(sdl);
    r->coversDesktop = true;
    return;
  }
  SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void HostSetFullScreen(HostWindow window, bool fullScreen) {
  SDL_Window* sdl = SdlWindowOf(window);
  int sw, sh;
  if (sdl == NULL || !SdlScreenSizeOf(window, &sw, &sh)) return;
  int display = SDL_GetWindowDisplayIndex(sdl);
  ScreenRecord* r = FindScreen(window);
  if (fullScreen) {
    // Where no window manager takes the full-screen state, the window's own size and place
    // cover the desktop.
    CoverDesktop(sdl);
    if (!SdlWindowManagerRuns(sdl)) {
      r->coversDesktop = true;
      return;
    }
    SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  r->coversDesktop = false;
  SDL_SetWindowFullscreen(sdl, 0);
  SDL_SetWindowBordered(sdl, SDL_TRUE);
  SDL_Rect desk;
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &desk) != 0) desk = SDL_Rect{0, 0, sw, sh};
  // The title bar and frame, where a window manager draws them, take from the room.
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(sdl, &top, &left, &bottom, &right);
  int roomWidth = desk.w - left - right, roomHeight = desk.h - top - bottom;
  int scale = SDL_min(roomWidth / sw, roomHeight / sh);
  int width = sw * scale, height = sh * scale;
  if (scale < 1) {  // a desktop smaller than the screen: the screen shrunk to fit it
    HostPlacement fit = HostPlaceScreen(HOST_SCALE_ASPECT, roomWidth, roomHeight, sw, sh);
    width = SDL_max(fit.width, 1);
    height = SDL_max(fit.height, 1);
  }
  SDL_SetWindowSize(sdl, width, height);
  SDL_SetWindowPosition(sdl, SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display));
}

void SdlKeepOnDisplay(HostWindow window) {
  SDL_Window* sdl = SdlWindowOf(window);
  int sw, sh;
  SDL_Rect whole;
  if (sdl == NULL || SdlWindowLost(window) || !SdlScreenSizeOf(window, &sw, &sh) || !DisplayBoundsOf(sdl, &whole))
    return;
  int w = 0, h = 0, x = 0, y = 0;
  SDL_GetWindowSize(sdl, &w, &h);
  SDL_GetWindowPosition(sdl, &x, &y);
  // Only a full screen past the display's edges, or a window larger than the display, is put
  // back: the sizes a switch with Alt+Enter passes through are left alone, and a window the
  // player moved partly off the display stays there.
  if (HostIsFullScreen(window)) {
    if (x >= whole.x && y >= whole.y && x + w <= whole.x + whole.w && y + h <= whole.y + whole.h) return;
    ScreenRecord* r = FindScreen(window);
    if (r != NULL && r->coversDesktop) {
      CoverDesktop(sdl);
      return;
    }
    SDL_SetWindowFullscreen(sdl, 0);
    CoverDesktop(sdl);
    SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  if (w <= whole.w && h <= whole.h) return;
  w = SDL_min(w, whole.w);
  h = SDL_min(h, whole.h);
  SDL_SetWindowSize(sdl, w, h);
  SDL_SetWindowPosition(sdl, SDL_clamp(x, whole.x, whole.x + whole.w - w), SDL_clamp(y, whole.y, whole.y + whole.h - h));
}

bool HostIsFullScreen(HostWindow window) {
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL) return false;
  ScreenRecord* r = FindScreen(window);
  if (r != NULL && r->coversDesktop) return true;
  return (SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// Read at each placement, so that a test (or a player's shell) that changes it is followed.
HostScaling HostChosenScaling() { return HostScalingNamed(SDL_getenv("VORNEL_SCALE")); }

bool SdlScreenSizeOf(HostWindow window, int* width, int* height) {
  ScreenRecord* r = FindScreen(window);
  if (r == NULL || r->width <= 0 || r->height <= 0) return false;
  *width = r->width;
  *height = r->height;
  return true;
}

void SdlWindowToScreen(HostWindow window, int windowX, int windowY, int* screenX, int* screenY) {
  *screenX = windowX;
  *screenY = windowY;
  int sw, sh, ww = 0, wh = 0;
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL || !SdlScreenSizeOf(window, &sw, &sh)) return;
  SDL_GetWindowSize(sdl, &ww, &wh);
  if (ww <= 0 || wh <= 0) return;
  HostPlacement p = HostScreenPlacement(ww, wh, sw, sh);
  long long sx = p.width > 0 ? (long long)(windowX - p.x) * sw / p.width : 0;
  long long sy = p.height > 0 ? (long long)(windowY - p.y) * sh / p.height : 0;
  *screenX = (int)SDL_clamp(sx, 0LL, (long long)sw - 1);
  *screenY = (int)SDL_clamp(sy, 0LL, (long long)sh - 1);
}
