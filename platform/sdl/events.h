// SDL's events, taken one at a time and told in plain terms for the message queue.
#pragma once

#include "win32/types.h"

enum SdlInputKind {
  SDL_INPUT_KEY_DOWN,
  SDL_INPUT_KEY_UP,
  SDL_INPUT_TEXT,         // characters typed, UTF-8 in text
  SDL_INPUT_MOUSE_MOVE,
  SDL_INPUT_BUTTON_DOWN,
  SDL_INPUT_BUTTON_UP,
  SDL_INPUT_MINIMISED,
  SDL_INPUT_RESTORED,
  SDL_INPUT_CLOSE,        // the window manager asks the window to close
  SDL_INPUT_QUIT,         // the whole program is asked to end (a signal); window is NULL
};

struct SdlInput {
  SdlInputKind kind;
  HWND window;
  int virtualKey;  // keys
  int scanCode;
  bool extended;
  bool repeat;
  bool alt;        // Alt held with the key
  int x, y;        // mouse position in screen pixels
  int button;      // 1 left, 2 middle, 3 right
  int clicks;      // 1 for a single press, 2 for a double-click, ...
  char text[32];
};

// Moves the system's pending events into SDL's queue and refreshes the keyboard state.
void SdlPumpEvents();
// Takes the next event that concerns one of our windows; false when none is waiting.
bool SdlTakeInput(SdlInput* input);
