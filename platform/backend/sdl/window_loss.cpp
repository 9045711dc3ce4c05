// Windows destroyed from outside. Under X11 another client can destroy our window (xdotool
// windowclose); the server then refuses every later request on it, and Xlib's default answer
// to such an error, where SDL passes errors on, ends the process at once with no teardown. So
// an error about one of our own windows is taken as its loss and otherwise ignored, the
// server's DestroyNotify reports the loss, and every other error goes on as before.
// The whole connection lost (xkill, xdotool windowkill, a server that ends) is, by Xlib's
// default, a few lines of its own and the end of the process, with no teardown: files half
// written, sound cut. Here it is the loss of every window on it, reported in one line, so the
// program tears down as after a window destroyed from outside; Xlib, told not to end the
// process, makes every later call on the dead connection return at once.
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <stdio.h>

#include "sdl/sdl_shared.h"
#include "sdl/sdl_state.h"

namespace {

using Watched = SdlState::Watched;

// Xlib's calls, where SDL loaded it: nothing else is linked.
template <typename Call>
Call XlibCall(const char* name) {
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (xlib == NULL) return NULL;
  Call call = reinterpret_cast<Call>(dlsym(xlib, name));
  dlclose(xlib);  // still loaded: SDL holds it
  return call;
}

Watched* Find(HostWindow window) {
  if (window == 0) return NULL;
  for (Watched& w : Sdl.loss.table)
    if (w.window == window) return &w;
  return NULL;
}

// An error naming a watched window means it is gone. Once one is lost, so are the errors of
// what SDL still does with it as it is destroyed: those name it, or ids SDL read from it in
// queries that failed.
int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) {
    bool afterLoss = false;
    for (Watched& w : Sdl.loss.table) {
      if (w.display != display || w.xid == 0) continue;
      if (w.xid == error->resourceid) w.lost = true;
      afterLoss = afterLoss || w.lost;
    }
    if (afterLoss) return 0;
  }
  XErrorHandler previous = reinterpret_cast<XErrorHandler>(Sdl.loss.previousErrorHandler);
  return previous != NULL ? previous(display, error) : 0;
}

int OnIoError(Display* display) {
  if (!Sdl.loss.connectionLost) fprintf(stderr, "The connection to the display was lost: the program ends.\n");
  Sdl.loss.connectionLost = true;
  for (Watched& w : Sdl.loss.table)
    if (w.display == display) w.lost = true;
  return 0;
}

void StayAfterIoError(Display*, void*) {}

// Ours goes in front of the handler SDL sets as its video starts. The connection's loss is
// taken over only where Xlib can be told to go on after it (libX11 1.7 and later).
void InstallErrorHandler(Display* display) {
  auto setHandler = XlibCall<XErrorHandler (*)(XErrorHandler)>("XSetErrorHandler");
  if (setHandler == NULL) return;
  XErrorHandler current = setHandler(OnXError);
  if (current != OnXError) Sdl.loss.previousErrorHandler = reinterpret_cast<void (*)()>(current);
  auto setIoHandler = XlibCall<XIOErrorHandler (*)(XIOErrorHandler)>("XSetIOErrorHandler");
  auto setExitHandler = XlibCall<void (*)(Display*, XIOErrorExitHandler, void*)>("XSetIOErrorExitHandler");
  if (setIoHandler == NULL || setExitHandler == NULL) return;
  setExitHandler(display, StayAfterIoError, NULL);
  setIoHandler(OnIoError);
}

}  // namespace

bool SdlDisplayLost() { return Sdl.loss.connectionLost; }

void SdlWatchForLoss(SDL_Window* window) {
  Watched* slot = NULL;
  for (Watched& w : Sdl.loss.table)
    if (w.window == 0 && w.xid == 0) {
      slot = &w;
      break;
    }
  if (slot == NULL)  // reuse the oldest lost window's slot
    for (Watched& w : Sdl.loss.table)
      if (w.window == 0) {
        slot = &w;
        break;
      }
  if (slot == NULL) return;
  *slot = Watched{SDL_GetWindowID(window), false, false, NULL, 0};
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    slot->display = info.info.x11.display;
    slot->xid = info.info.x11.window;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    InstallErrorHandler(slot->display);
  }
}

void SdlForgetLoss(HostWindow window) {
  Watched* w = Find(window);
  if (w == NULL) return;
  if (!w->lost) {
    *w = Watched{};
    return;
  }
  // The server's answers to what SDL sent as it destroyed the lost window are taken now, while
  // our handler is in place; SDL puts Xlib's default one back as its video stops. The id stays
  // known for answers still to come.
  auto sync = XlibCall<int (*)(Display*, Bool)>("XSync");
  if (sync != NULL && w->display != NULL) sync(w->display, False);
  w->window = 0;
}

void SdlEndLossWatch() {
  for (Watched& w : Sdl.loss.table) w = Watched{};
}

void SdlNoteLoss(HostWindow window) {
  if (Watched* w = Find(window)) w->lost = true;
}

bool SdlWindowLost(HostWindow window) {
  Watched* w = Find(window);
  return w != NULL && w->lost;
}

void SdlNoteSystemEvent(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == NULL || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type != DestroyNotify) return;
  for (Watched& w : Sdl.loss.table)
    if (w.window != 0 && w.xid == x.xdestroywindow.window) w.lost = true;
}

bool SdlTakeLoss(HostWindow* window) {
  for (Watched& w : Sdl.loss.table)
    if (w.window != 0 && w.lost && !w.reported) {
      w.reported = true;
      *window = w.window;
      return true;
    }
  return false;
}
