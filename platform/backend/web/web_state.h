// The page's backend's state, all in one place: the input taken from the page, the pads, the
// windows and the canvas they share, the audio output's pull and when the thread last came
// back from the browser. HostStart sets it afresh and HostStop ends what a run holds
// (web/backend.cpp). What is the page's lasts as long as the page: the canvas and the
// listeners on the page (web/host_library.js, registered with the first window of the first
// run), whether the page is shown and focused, and the window numbers given out.
#pragma once

#include <stdint.h>

#include <deque>
#include <string>
#include <vector>

#include "host/host_audio.h"
#include "host/host_events.h"
#include "host/host_joystick.h"
#include "host/host_screen.h"
#include "host/host_window.h"

struct WebWindow {
  HostWindow id = 0;
  std::string title;
  int width = 0, height = 0;
  int screenWidth = 0, screenHeight = 0;  // 0 until a screen is shown
  bool windowed = false;                  // the screen at a whole multiple of its size, not filling the page
  std::vector<uint32_t> pixels;           // what HostLockPixels hands out, RGBA
};

struct WebState {
  // The page's input taken so far (events.cpp): the queue the program takes from, and the keys
  // and buttons held as of the last event taken.
  struct Input {
    static constexpr int KeyCount = 2 * HOST_KEY_EXTENDED;
    std::deque<HostEvent> queue;
    bool keys[KeyCount] = {};
    bool buttons[4] = {};
    bool numLock = false;  // as the last key said
    bool active = true;    // the page's: shown and focused, as last reported; lasts across runs
  } input;

  // The page's gamepads (joystick.cpp): the first attached one is the joystick.
  struct Pads {
    int starts = 0;
    int first = -1;  // the first attached pad's index, -1 when there is none
    std::string name;
    int opens = 0;  // opens of one pad not yet closed
    int openId = -1;
    HostJoystickReading reading = {};
  } pads;

  // The windows and the canvas (windows.cpp).
  struct Video {
    bool started = false;  // the page's side found its canvas in this run
    const char* error = "";
    HostWindow nextId = 1;  // the page's: never given twice, across runs too
    std::vector<WebWindow> windows;
    std::vector<HostWindow> shown;  // the shown windows, the one shown last (the canvas's) at the end
    HostScaling scaling = HOST_SCALE_ASPECT;  // the page's scale=, read at the run's first window
  } video;

  struct Audio {
    HostAudioPull pull = nullptr;  // set while the output is open
  } audio;

  // When the program hands the thread to the browser (frame_pacing.cpp).
  struct Pacing {
    double lastReturn = -1e9;  // when the thread last came back from the browser
  } pacing;
};

// Made as the program loads, in storage of its own: nothing of it is left for a static
// destructor.
extern WebState& Web;
