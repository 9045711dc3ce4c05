// Waiting for the host's next event, for at most a while. SDL's own wait listens on the window
// system's connection. The dummy and offscreen drivers have none, and SDL would look at their
// queue every millisecond instead; since every event they see is pushed into SDL's queue (input
// made by tests, window changes), the wait there sleeps until a push, from any thread, or
// until the time is up.
#include <SDL.h>
#include <string.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "host/host_events.h"

namespace {

// What one wait shares with the watch that SDL calls from the pushing thread; it lives on the
// waiter's stack, and the watch is gone before the wait returns.
struct PushWatch {
  std::mutex lock;
  std::condition_variable pushed;
  bool seen = false;
};

int SDLCALL NotePush(void* data, SDL_Event*) {
  PushWatch* watch = static_cast<PushWatch*>(data);
  {
    std::lock_guard<std::mutex> hold(watch->lock);
    watch->seen = true;
  }
  watch->pushed.notify_all();
  return 1;
}

bool EventsOnlyPushed() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != NULL && (strcmp(driver, "dummy") == 0 || strcmp(driver, "offscreen") == 0);
}

void WaitForPush(int milliseconds) {
  // The watch is set before the queue is looked at, so a push between the two is not missed.
  // SDL calls watches under its own lock, so once it is removed none runs on the stack's watch.
  PushWatch watch;
  SDL_AddEventWatch(NotePush, &watch);
  SDL_PumpEvents();
  bool pushed = false;
  if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
    std::unique_lock<std::mutex> hold(watch.lock);
    pushed = watch.pushed.wait_for(hold, std::chrono::milliseconds(milliseconds), [&watch] { return watch.seen; });
  }
  SDL_DelEventWatch(NotePush, &watch);
  // SDL tells the watch before it puts the event in its queue: the pushing thread is about to,
  // and the caller, which looks at the queue next, must find it there.
  for (int i = 0; pushed && i < 1000 && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); i++)
    std::this_thread::sleep_for(std::chrono::microseconds(10));
}

}  // namespace

void HostWaitEvents(int milliseconds) {
  if (milliseconds <= 0 || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (EventsOnlyPushed())
    WaitForPush(milliseconds);
  else
    SDL_WaitEventTimeout(NULL, milliseconds);  // leaves the event in the queue
}
