// Window timers. A due timer gives one WM_TIMER when nothing else is waiting, as on the
// platform: timer messages never pile up.
#include <vector>

#include "seam_points.h"
#include "win32/kernel.h"
#include "win32/layer_clock.h"
#include "shared/no_throw.h"
#include "win32/service_parts.h"
#include "win32/win32_state.h"
#include "win32/window.h"

// Keeps timers in one list in the shared state and works out from the millisecond clock, when
// asked, which are due. SetTimer adds or restarts an entry, TakeDueTimer turns a due one into a
// message, and MillisecondsToNextTimer tells how long remains.
#define USER_TIMER_MINIMUM 10

namespace {

std::vector<WindowTimer>& Timers() { return Win32().timers.list; }

}  // namespace

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC timerFunc) {
  LONG failure;
  if (SeamCallFails("SetTimer", &failure)) return 0;
  if (window != NULL && !IsWindow(window)) return 0;
  if (elapse < USER_TIMER_MINIMUM) elapse = USER_TIMER_MINIMUM;
  WindowTimers& timers = Win32().timers;
  if (window == NULL) id = timers.nextThreadTimerId++;
  DWORD now = ReadMilliseconds();
  for (WindowTimer& t : timers.list)
    if (t.window == window && t.id == id) {
      t = WindowTimer{window, id, elapse, now, timerFunc};
      // A window timer may have id 0, but returning 0 would mean failure, so 1 is returned;
      // KillTimer still needs 0.
      return id ? id : 1;
    }
  return NoThrow<UINT_PTR>(0, [&] {
    timers.list.push_back(WindowTimer{window, id, elapse, now, timerFunc});
    return id ? id : 1;
  });
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  LONG failure;
  if (SeamCallFails("KillTimer", &failure)) return FALSE;
  std::vector<WindowTimer>& timers = Timers();
  for (auto it = timers.begin(); it != timers.end(); ++it)
    if (it->window == window && it->id == id) {
      timers.erase(it);
      return TRUE;
    }
  return FALSE;
}

void KillTimersOf(HWND window) {
  std::vector<WindowTimer>& timers = Timers();
  for (auto it = timers.begin(); it != timers.end();) it = it->window == window ? timers.erase(it) : it + 1;
}

DWORD MillisecondsToNextTimer(HWND window) {
  DWORD now = ReadMilliseconds();
  DWORD soonest = 0xFFFFFFFF;
  for (const WindowTimer& t : Timers()) {
    if (window != NULL && t.window != window) continue;
    // Unsigned subtraction survives the clock's wrap: last 0xFFFFFFF0 and now 0x10 give 32.
    DWORD passed = now - t.last;
    DWORD left = passed >= t.elapse ? 0 : t.elapse - passed;
    if (left < soonest) soonest = left;
  }
  return soonest;
}

bool TakeDueTimer(HWND window, MSG* message, bool remove) {
  std::vector<WindowTimer>& timers = Timers();
  if (timers.empty()) return false;
  DWORD now = ReadMilliseconds();
  // The first due timer in list order wins, not the most overdue.
  for (WindowTimer& t : timers) {
    if (window != NULL && t.window != window) continue;
    if (now - t.last < t.elapse) continue;
    *message = MSG{t.window, WM_TIMER, t.id, (LPARAM)t.function, now, POINT{0, 0}};
    // Counting restarts from now, so missed periods are dropped: with elapse 10 and last 100, a
    // read at 135 gives one message and the next is due at 145. Without remove, the timer stays
    // due.
    if (remove) t.last = now;
    return true;
  }
  return false;
}
