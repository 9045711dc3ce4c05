// Whether a window manager runs on the window's X display. Without one, SDL's full-screen
// request goes unanswered and SDL polls the window for 100 ms, asleep 10 ms at a time, before
// it gives up; the backend then covers the desktop with the window itself. Xlib is already in
// the process (SDL's X11 driver loaded it): its calls are looked up there, so that the backend
// does not link it.
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include "sdl/sdl_shared.h"

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// An EWMH window manager names its check window on the root window.
bool X11WindowManagerRuns(Display* display) {
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (xlib == NULL) return true;  // not the Xlib we know: leave it to SDL
  auto internAtom = reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(dlsym(xlib, "XInternAtom"));
  auto getProperty = reinterpret_cast<int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                              unsigned long*, unsigned long*, unsigned char**)>(
      dlsym(xlib, "XGetWindowProperty"));
  auto rootOf = reinterpret_cast<Window (*)(Display*)>(dlsym(xlib, "XDefaultRootWindow"));
  auto release = reinterpret_cast<int (*)(void*)>(dlsym(xlib, "XFree"));
  bool runs = true;
  if (internAtom && getProperty && rootOf && release) {
    Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    runs = false;
    if (check != None) {
      Atom type = None;
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char* data = NULL;
      const Atom WindowType = 33;  // XA_WINDOW
      if (getProperty(display, rootOf(display), check, 0, 1, False, WindowType, &type, &format, &count, &after,
                      &data) == Success)
        runs = type == WindowType && count == 1;
      if (data) release(data);
    }
  }
  dlclose(xlib);
  return runs;
}
#endif

}  // namespace

bool SdlWindowManagerRuns(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    return X11WindowManagerRuns(info.info.x11.display);
#else
  (void)window;
#endif
  return true;  // other drivers: SDL's own full screen
}
