// The thread's message queue. Messages come out in the platform's order: posted messages,
// then the quit message, then input (the host's events, pumped at each peek), then timers.
// Only the peek takes the host's events, so input changes only between messages.
#include <string.h>

#include <algorithm>
#include <iterator>
#include <list>

#include "host/host_events.h"
#include "host/host_screen.h"
#include "replay/replay.h"
#include "seam_points.h"
#include "win32/host_translation.h"
#include "win32/kernel.h"
#include "win32/keys.h"
#include "win32/layer_clock.h"
#include "shared/no_throw.h"
#include "win32/service_parts.h"
#include "win32/win32_state.h"
#include "win32/window.h"

namespace {

MessageQueue& Queue() { return Win32().queue; }

QueuedMessage Make(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  QueuedMessage q;
  memset(&q, 0, sizeof q);
  q.msg = MSG{window, message, wParam, lParam, ReadMilliseconds(), Queue().cursor};
  return q;
}

void QueueInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Queue().input.push_back(Make(window, message, wParam, lParam));
}

// A key message's lParam: repeat count, scan code, extended key, Alt (not AltGr), previous
// state, release.
LPARAM KeyParam(const HostEvent& in, bool up) {
  DWORD p = 1 | ((DWORD)in.key & 0xFF) << 16;
  if (in.key & HOST_KEY_EXTENDED) p |= 1u << 24;
  if (in.alt && !in.altGraph) p |= 1u << 29;
  if (up || in.repeat) p |= 1u << 30;
  if (up) p |= 1u << 31;
  return (LPARAM)(LONG)p;
}

// Keys that type a control character of their own (the host reports no text for them).
char ControlCharacterOf(int virtualKey) {
  switch (virtualKey) {
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    default: return 0;
  }
}

// Text belongs to the key press just before it; text that follows no press (composed
// characters, keys without a code of ours) arrives as plain character messages.
void QueueText(HWND window, const char* utf8) {
  QueuedMessage* press = NULL;
  std::list<QueuedMessage>& input = Queue().input;
  if (!input.empty()) {
    QueuedMessage& last = input.back();
    if (last.msg.hwnd == window && (last.msg.message == WM_KEYDOWN || last.msg.message == WM_SYSKEYDOWN))
      press = &last;
  }
  if (press && press->typedCount == 1 && press->typed[0] == ControlCharacterOf((int)press->msg.wParam))
    press->typedCount = 0;
  for (const char* c = utf8; *c;) {
    int length = 1;
    unsigned char lead = (unsigned char)*c;
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    int byte = Utf8CharToCp1251(c);
    for (int i = 0; i < length && *c; i++) c++;
    if (byte < 0) continue;  // no such character in the code page
    if (press && press->typedCount < (int)sizeof press->typed)
      press->typed[press->typedCount++] = (char)byte;
    else if (!press)
      QueueInput(window, WM_CHAR, (WPARAM)(BYTE)byte, 1);
  }
}

void QueueButton(HWND window, const HostEvent& in, bool down) {
  UINT base;  // the button's down message; up is one more, double-click two more
  WPARAM flag;
  if (in.button == HOST_BUTTON_LEFT) {
    base = WM_LBUTTONDOWN;
    flag = MK_LBUTTON;
  } else if (in.button == HOST_BUTTON_RIGHT) {
    base = WM_RBUTTONDOWN;
    flag = MK_RBUTTON;
  } else {
    return;  // the middle button and others have no messages here
  }
  MessageQueue& queue = Queue();
  queue.cursor = POINT{in.x, in.y};
  LPARAM where = MAKELONG(in.x, in.y);
  if (!down) {
    queue.buttonsHeld &= ~flag;
    QueueInput(window, base + 1, queue.buttonsHeld, where);
    return;
  }
  queue.buttonsHeld |= flag;
  NoteKeyPressed(in.button == HOST_BUTTON_LEFT ? VK_LBUTTON : VK_RBUTTON);
  // Every second press in a row is a double-click, for classes that ask for them.
  bool doubleClick = in.clicks >= 2 && in.clicks % 2 == 0 && (WindowClassStyleOf(window) & CS_DBLCLKS);
  QueueInput(window, doubleClick ? base + 2 : base, queue.buttonsHeld, where);
}

// What the queue does with a window without a message for it goes into the recording, and
// comes from it in a replay, before the message the peek takes.
void RecordWindowEvent(uint8_t kind, HWND window, uint8_t flags) {
  if (!Recording()) return;
  Record r;
  r.kind = kind;
  r.flags = flags;
  r.v[0] = (int64_t)(uintptr_t)window;
  RecordValue(r);
}

void ReplayWindowEvents() {
  for (;;) {
    uint8_t kind = NextRecordKind();
    if (kind == RECORD_ACTIVATION) {
      Record r = TakeRecord(kind);
      HWND window = (HWND)(uintptr_t)r.v[0];
      NoteWindowActivation(window, r.flags != 0);
    } else if (kind == RECORD_WINDOW_GONE) {
      Record r = TakeRecord(kind);
      DestroyWindow((HWND)(uintptr_t)r.v[0]);
    } else {
      return;
    }
  }
}

void QueueInputOf(const HostEvent& in) {
  HWND window = HandleOfHostWindow(in.window);
  if (window == NULL && in.kind != HOST_EVENT_QUIT) return;  // not a window of ours (any more)
  MessageQueue& queue = Queue();
  switch (in.kind) {
    case HOST_EVENT_KEY_DOWN:
    case HOST_EVENT_KEY_UP: {
      int virtualKey = VirtualKeyOfHostKey(in.key, in.numLock);
      if (virtualKey == 0) return;
      bool up = in.kind == HOST_EVENT_KEY_UP;
      if (!up && !in.repeat) NoteKeyPressed(virtualKey);
      // Alt+Enter switches between the full screen and a window; the program sees none of it.
      std::vector<int>& switchKeys = queue.switchKeys;
      auto switchKey = std::find(switchKeys.begin(), switchKeys.end(), in.key);
      if (switchKey != switchKeys.end()) {
        if (up) switchKeys.erase(switchKey);  // its release too, with Alt or without
        return;
      }
      if (virtualKey == VK_RETURN && in.alt) {
        if (!up && !in.repeat) {
          HostSetFullScreen(in.window, !HostIsFullScreen(in.window));
          switchKeys.push_back(in.key);
        }
        return;
      }
      // With Alt held (or for Alt itself) keys are system keys, which the default procedure
      // acts on (Alt+F4 closes the window). AltGr is no Alt here: as on the platform, where it
      // is Ctrl with Alt, its keys are plain ones and type their characters (@, {, the euro).
      bool system = !in.altGraph && (in.alt || virtualKey == VK_MENU);
      UINT message = system ? (up ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (up ? WM_KEYUP : WM_KEYDOWN);
      QueueInput(window, message, (WPARAM)virtualKey, KeyParam(in, up));
      if (!up)
        if (char c = ControlCharacterOf(virtualKey)) {
          queue.input.back().typed[0] = c;
          queue.input.back().typedCount = 1;
        }
      break;
    }
    case HOST_EVENT_TEXT: QueueText(window, in.text); break;
    case HOST_EVENT_MOUSE_MOVE:
      queue.cursor = POINT{in.x, in.y};
      // Moves in a row make one message for the latest position, as on the platform, so a
      // fast mouse never builds a backlog while messages are taken one per frame.
      if (!queue.input.empty() && queue.input.back().msg.message == WM_MOUSEMOVE && queue.input.back().msg.hwnd == window)
        queue.input.pop_back();
      QueueInput(window, WM_MOUSEMOVE, queue.buttonsHeld, MAKELONG(in.x, in.y));
      break;
    case HOST_EVENT_BUTTON_DOWN: QueueButton(window, in, true); break;
    case HOST_EVENT_BUTTON_UP: QueueButton(window, in, false); break;
    case HOST_EVENT_MINIMISED:
      RecordWindowEvent(RECORD_ACTIVATION, window, 0);
      NoteWindowActivation(window, false);
      QueueInput(window, WM_ACTIVATE, MAKELONG(WA_INACTIVE, 1), 0);
      break;
    case HOST_EVENT_RESTORED:
      RecordWindowEvent(RECORD_ACTIVATION, window, 1);
      NoteWindowActivation(window, true);
      QueueInput(window, WM_ACTIVATE, MAKELONG(WA_ACTIVE, 0), 0);
      break;
    case HOST_EVENT_CLOSE: QueueInput(window, WM_CLOSE, 0, 0); break;
    // Another program destroyed the window: it is destroyed here too, with all that goes with it.
    case HOST_EVENT_DESTROYED:
      RecordWindowEvent(RECORD_WINDOW_GONE, window, 0);
      DestroyWindow(window);
      break;
    case HOST_EVENT_QUIT: AskEveryWindowToClose(); break;
  }
}

void PumpInput() {
  HostPumpEvents();
  HostEvent in;
  // An event there is no memory to queue is dropped.
  while (HostTakeEvent(&in))
    NoThrow(false, [&] {
      QueueInputOf(in);
      return true;
    });
}

bool Admits(UINT filterMin, UINT filterMax, UINT message) {
  return (filterMin == 0 && filterMax == 0) || (message >= filterMin && message <= filterMax);
}

bool Matches(const MSG& m, HWND window, UINT filterMin, UINT filterMax) {
  if (window != NULL && m.hwnd != window) return false;
  return Admits(filterMin, filterMax, m.message);
}

// Where the message a peek returns came from (RecordPeekSource), for the recording.
int TakenFrom = PEEK_FROM_POSTED;

bool TakeFrom(std::list<QueuedMessage>& queue, MSG* out, HWND window, UINT filterMin, UINT filterMax, bool remove) {
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (!Matches(it->msg, window, filterMin, filterMax)) continue;
    *out = it->msg;
    if (remove) {
      Queue().lastTaken = *it;
      queue.erase(it);
    }
    return true;
  }
  return false;
}

bool TakeNext(MSG* message, HWND window, UINT filterMin, UINT filterMax, bool remove) {
  MessageQueue& queue = Queue();
  TakenFrom = PEEK_FROM_POSTED;
  if (TakeFrom(queue.posted, message, window, filterMin, filterMax, remove)) return true;
  TakenFrom = PEEK_FROM_QUIT;
  if (queue.quitPosted && window == NULL && Admits(filterMin, filterMax, WM_QUIT)) {
    *message = MSG{NULL, WM_QUIT, (WPARAM)queue.quitCode, 0, ReadMilliseconds(), queue.cursor};
    if (remove) queue.quitPosted = false;
    return true;
  }
  TakenFrom = PEEK_FROM_INPUT;
  if (TakeFrom(queue.input, message, window, filterMin, filterMax, remove)) return true;
  TakenFrom = PEEK_FROM_TIMER;
  return Admits(filterMin, filterMax, WM_TIMER) && TakeDueTimer(window, message, remove);
}

// While no window is active the program runs no frames and its main loop only peeks: an empty
// peek then waits for the host's next event or the next timer, at most IdleWaitBound, so that
// the loop costs next to nothing and still answers at once. Only on the real clock: a test's
// time does not move on while the host waits.
const DWORD IdleWaitBound = 5;  // milliseconds

bool WaitForNext(MSG* message, HWND window, UINT filterMin, UINT filterMax, bool remove) {
  if (!ClockRunsInRealTime() || !NoWindowActive()) return false;
  DWORD bound = SeamIdleWaitBound(IdleWaitBound);
  DWORD started = ReadMilliseconds();
  for (;;) {
    DWORD waited = ReadMilliseconds() - started;
    if (waited >= bound) return false;
    DWORD wait = bound - waited;
    if (Admits(filterMin, filterMax, WM_TIMER)) wait = std::min(wait, MillisecondsToNextTimer(window));
    HostWaitEvents((int)std::min(wait, (DWORD)0x7FFFFFFF));
    PumpInput();
    if (TakeNext(message, window, filterMin, filterMax, remove)) return true;
  }
}


bool TakesTyped(int source, bool remove) { return remove && (source == PEEK_FROM_POSTED || source == PEEK_FROM_INPUT); }

void RecordPeek(BOOL result, const MSG* message, bool remove) {
  Record r;
  r.kind = RECORD_PEEK;
  r.flags = (uint8_t)((result ? RecordPeekReturned : 0) | (remove ? RecordPeekRemoved : 0));
  if (result) {
    r.v[0] = (int64_t)(uintptr_t)message->hwnd;
    r.v[1] = message->message;
    r.v[2] = (int64_t)message->wParam;
    r.v[3] = (int64_t)message->lParam;
    r.v[4] = message->time;
    r.v[5] = message->pt.x;
    r.v[6] = message->pt.y;
    r.v[7] = TakenFrom;
    if (TakesTyped(TakenFrom, remove)) {
      r.flags |= RecordPeekTyped;
      const QueuedMessage& taken = Queue().lastTaken;
      r.bytes.assign(taken.typed, (size_t)taken.typedCount);
    }
  }
  RecordValue(r);
}

// A replayed peek: the host's events are taken and dropped (the player's input is left out),
// and the message is the recorded one. The queue is kept as the recorded run's was: a posted
// message or the quit message taken leaves it, a key message's typed characters wait for
// TranslateMessage.
BOOL ReplayPeek(MSG* message, bool remove) {
  HostPumpEvents();
  HostEvent dropped;
  while (HostTakeEvent(&dropped))
    // Closing the window, or a signal, still ends the program.
    if (dropped.kind == HOST_EVENT_QUIT || dropped.kind == HOST_EVENT_CLOSE) ReplayInterrupted();
  ReplayWindowEvents();
  Record r = TakeRecord(RECORD_PEEK);
  if (((r.flags & RecordPeekRemoved) != 0) != remove)
    ReplayMismatch(remove ? "PeekMessageA(PM_REMOVE)" : "PeekMessageA(PM_NOREMOVE)",
                   remove ? "PeekMessageA(PM_NOREMOVE)" : "PeekMessageA(PM_REMOVE)");
  if (!(r.flags & RecordPeekReturned)) return FALSE;
  *message = MSG{(HWND)(uintptr_t)r.v[0], (UINT)r.v[1], (WPARAM)r.v[2], (LPARAM)r.v[3], (DWORD)r.v[4],
                 POINT{(LONG)r.v[5], (LONG)r.v[6]}};
  if (!remove) return TRUE;
  MessageQueue& queue = Queue();
  if (r.v[7] == PEEK_FROM_POSTED) {
    for (auto it = queue.posted.begin(); it != queue.posted.end(); ++it)
      if (it->msg.hwnd == message->hwnd && it->msg.message == message->message && it->msg.wParam == message->wParam &&
          it->msg.lParam == message->lParam) {
        queue.posted.erase(it);
        break;
      }
  } else if (r.v[7] == PEEK_FROM_QUIT) {
    queue.quitPosted = false;
  }
  if (r.flags & RecordPeekTyped) {
    QueuedMessage taken;
    memset(&taken, 0, sizeof taken);
    taken.msg = *message;
    taken.typedCount = (int)r.bytes.size() < (int)sizeof taken.typed ? (int)r.bytes.size() : (int)sizeof taken.typed;
    memcpy(taken.typed, r.bytes.data(), (size_t)taken.typedCount);
    queue.lastTaken = taken;
  }
  return TRUE;
}

}  // namespace

BOOL PeekMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage) {
  CountLayerCall();
  if (message == NULL) return FALSE;
  SeamPeekBegins();
  bool remove = (removeMessage & PM_REMOVE) != 0;
  if (Replaying()) return ReplayPeek(message, remove);
  PumpInput();
  BOOL result = TakeNext(message, window, filterMin, filterMax, remove) ||
                WaitForNext(message, window, filterMin, filterMax, remove);
  if (Recording()) RecordPeek(result, message, remove);
  return result;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CountLayerCall();
  if (window != NULL && !IsWindow(window)) return FALSE;
  return NoThrow<BOOL>(FALSE, [&] {
    Queue().posted.push_back(Make(window, message, wParam, lParam));
    return TRUE;
  });
}

void PostQuitMessage(int exitCode) {
  MessageQueue& queue = Queue();
  queue.quitPosted = true;
  queue.quitCode = exitCode;
}

void ForgetWindowMessages(HWND window) {
  for (std::list<QueuedMessage>* queue : {&Queue().posted, &Queue().input})
    for (auto it = queue->begin(); it != queue->end();)
      it = it->msg.hwnd == window ? queue->erase(it) : std::next(it);
  KillTimersOf(window);
}

void AskEveryWindowToClose() {
  Queue().endAsked = true;
  HWND windows[8];
  int n = LiveWindows(windows, 8);
  for (int i = 0; i < n; i++) QueueInput(windows[i], WM_CLOSE, 0, 0);
}

int TakeTypedCharacters(const MSG* keyMessage, char* characters, int max) {
  QueuedMessage& taken = Queue().lastTaken;
  const MSG& last = taken.msg;
  if (keyMessage->hwnd != last.hwnd || keyMessage->message != last.message || keyMessage->wParam != last.wParam ||
      keyMessage->lParam != last.lParam || keyMessage->time != last.time)
    return 0;
  int n = taken.typedCount < max ? taken.typedCount : max;
  memcpy(characters, taken.typed, (size_t)n);
  taken.typedCount = 0;
  return n;
}
