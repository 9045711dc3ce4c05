// The page's side of the backend: the JavaScript functions of web/host_library.js. Calls
// marked "waits" hand the thread back to the browser until what they wait for happens
// (ASYNCIFY); everything else returns at once.
#pragma once

#include <stdint.h>

// What the page reports, one input or page change at a time.
enum WebPageEventKind {
  WEB_PAGE_KEY_DOWN = 1,  // text: the DOM key code; flags: WEB_FLAG_*
  WEB_PAGE_KEY_UP,
  WEB_PAGE_TEXT,          // text: the characters typed, UTF-8
  WEB_PAGE_MOUSE_MOVE,    // x, y: CSS pixels in the page's viewport
  WEB_PAGE_BUTTON_DOWN,   // button: the DOM button (0 left, 1 middle, 2 right); detail: clicks
  WEB_PAGE_BUTTON_UP,
  WEB_PAGE_ACTIVE,        // detail: 1 when the page is shown and has the focus, 0 when not
  WEB_PAGE_RESIZE,        // x, y: the viewport's new size in CSS pixels
};
// WEB_FLAG_ALT_GRAPH: AltGr, which browsers on some systems report as Ctrl with Alt.
enum { WEB_FLAG_REPEAT = 1, WEB_FLAG_ALT = 2, WEB_FLAG_NUM_LOCK = 4, WEB_FLAG_ALT_GRAPH = 8 };

struct WebPageEvent {
  int32_t kind;
  int32_t x, y;
  int32_t button;
  int32_t detail;
  int32_t flags;
  char text[32];
};

extern "C" {
// Finds the page's canvas and starts listening to the page; 0 when there is no page.
int web_video_start(void);
void web_viewport_size(int* width, int* height);
// The page's URL parameter scale= (at most size - 1 bytes and a zero); "" without one.
void web_scale_name(char* name, int size);

void web_canvas_show(int show);
void web_canvas_title(const char* title);
// The canvas's own pixels, and where they show in the viewport, in CSS pixels.
void web_canvas_size(int width, int height);
void web_canvas_place(int x, int y, int width, int height);
// Shows width by height RGBA pixels in the canvas.
void web_canvas_put(const uint8_t* rgba, int width, int height);
void web_cursor_show(int show);
// Asks the browser for its full screen, or leaves it; the page's resize follows.
void web_full_screen(int on);
// A width by height picture of 0xAARRGGBB pixels as the page's icon.
void web_set_icon(const uint32_t* argb, int width, int height);

// Takes the page's next event; 0 when none is waiting.
int web_next_event(WebPageEvent* event);

// Waits for the next animation frame; while the page is hidden, for a timer the browser
// slows down.
void web_wait_frame(void);
// Waits until the page reports something or the time has passed.
void web_wait_input(int milliseconds);
// Waits for the time, the browser running meanwhile.
void web_sleep(double milliseconds);

// Web Audio output at the rate, pulling frames through WebAudioPull; 0 when there is none.
int web_audio_open(int rate);
void web_audio_close(void);
}
