// The host's input, taken one event at a time, in plain terms for the message queue.
#pragma once

#include "host/host_window.h"

// Keys are named by their position: the PC keyboard's set-1 scan code, plus HOST_KEY_EXTENDED
// for the keys of the extended keypad (arrows, editing keys, right Ctrl and Alt).
#define HOST_KEY_EXTENDED 0x100

enum HostEventKind {
  HOST_EVENT_KEY_DOWN,
  HOST_EVENT_KEY_UP,
  HOST_EVENT_TEXT,         // characters typed, UTF-8 in text
  HOST_EVENT_MOUSE_MOVE,
  HOST_EVENT_BUTTON_DOWN,
  HOST_EVENT_BUTTON_UP,
  HOST_EVENT_MINIMISED,
  HOST_EVENT_RESTORED,
  HOST_EVENT_CLOSE,        // the window manager asks the window to close
  HOST_EVENT_DESTROYED,    // the window was destroyed by someone else; it shows nothing more
  HOST_EVENT_QUIT,         // the whole program is asked to end (a signal); window is 0
};

enum HostButton { HOST_BUTTON_LEFT = 1, HOST_BUTTON_MIDDLE = 2, HOST_BUTTON_RIGHT = 3 };

struct HostEvent {
  HostEventKind kind;
  HostWindow window;
  int key;         // keys: a HOST_KEY code, 0 for a key the backend cannot name
  bool repeat;     // a key held down repeating
  bool alt;        // Alt held with the key
  bool altGraph;   // AltGr held with the key (the right Alt, or Ctrl with Alt as the platform
                   // takes AltGr): the key and its characters are no system key's
  bool numLock;    // NumLock on with the key: the keypad gives digits, not the keys marked on it
  int x, y;        // mouse position in screen pixels (window pixels while no screen is shown)
  int button;      // a HostButton
  int clicks;      // 1 for a single press, 2 for a double-click, ...
  char text[32];
};

// Moves the system's pending events into the backend's queue and refreshes the key states.
void HostPumpEvents();
// Takes the next event that concerns one of the backend's windows; false when none is waiting.
bool HostTakeEvent(HostEvent* event);
// Waits until the system has an event for the backend, at most the given milliseconds; at
// once when one is already waiting. The event stays for HostPumpEvents and HostTakeEvent.
void HostWaitEvents(int milliseconds);

// Held now, as of the last pump.
bool HostKeyHeld(int key);
bool HostNumLockOn();
bool HostButtonHeld(int button);
