// Window timers. A due timer gives one WM_TIMER when nothing else is waiting, as on the
// platform: timer messages never pile up.
#include <vector>

#include "hooks/hooks.h"
#include "win32/clocks.h"
#include "win32/message_queue.h"
#include "win32/window.h"

#define USER_TIMER_MINIMUM 10

namespace {

struct Timer {
  HWND window;
  UINT_PTR id;
  UINT elapse;
  DWORD last;  // when it last fired, or was set
  TIMERPROC function;
};

std::vector<Timer> Timers;
UINT_PTR NextThreadTimerId = 0x7FF0;

}  // namespace

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC timerFunc) {
  LONG failure;
  if (CallFails("SetTimer", &failure)) return 0;
  if (window != NULL && !IsWindow(window)) return 0;
  if (elapse < USER_TIMER_MINIMUM) elapse = USER_TIMER_MINIMUM;
  if (window == NULL) id = NextThreadTimerId++;
  DWORD now = GetTickCount();
  for (Timer& t : Timers)
    if (t.window == window && t.id == id) {
      t = Timer{window, id, elapse, now, timerFunc};
      return id ? id : 1;
    }
  Timers.push_back(Timer{window, id, elapse, now, timerFunc});
  return id ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  LONG failure;
  if (CallFails("KillTimer", &failure)) return FALSE;
  for (auto it = Timers.begin(); it != Timers.end(); ++it)
    if (it->window == window && it->id == id) {
      Timers.erase(it);
      return TRUE;
    }
  return FALSE;
}

void KillTimersOf(HWND window) {
  for (auto it = Timers.begin(); it != Timers.end();) it = it->window == window ? Timers.erase(it) : it + 1;
}

bool TakeDueTimer(HWND window, MSG* message, bool remove) {
  if (Timers.empty()) return false;
  DWORD now = GetTickCount();
  for (Timer& t : Timers) {
    if (window != NULL && t.window != window) continue;
    if (now - t.last < t.elapse) continue;
    *message = MSG{t.window, WM_TIMER, t.id, (LPARAM)t.function, now, POINT{0, 0}};
    if (remove) t.last = now;
    return true;
  }
  return false;
}
