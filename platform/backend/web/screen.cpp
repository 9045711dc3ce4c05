// The screen in the canvas: the window's pixels are the screen's own size, in the canvas's
// RGBA order; the page scales the canvas. Showing them ends with a wait for the browser's
// next animation frame, the backend's one hand-back to the browser in a running game.
#include <string.h>

#include "host/host_screen.h"
#include "web/frame_pacing.h"
#include "web/page_calls.h"
#include "web/windows.h"

#ifdef __wasm_simd128__
#include <wasm_simd128.h>
#endif

namespace {

// The pixels' fourth byte is the canvas's alpha: opaque everywhere.
void MakeOpaque(uint32_t* pixels, size_t count) {
  size_t i = 0;
#ifdef __wasm_simd128__
  const v128_t alpha = wasm_i32x4_splat((int32_t)0xFF000000u);
  for (; i + 4 <= count; i += 4) wasm_v128_store(pixels + i, wasm_v128_or(wasm_v128_load(pixels + i), alpha));
#endif
  for (; i < count; i++) pixels[i] |= 0xFF000000u;
}

}  // namespace

HostScaling HostChosenScaling() { return WebPageScaling(); }

void HostShowScreen(HostWindow window, int width, int height) {
  WebWindow* w = WebWindowOf(window);
  if (w == NULL || width <= 0 || height <= 0) return;
  w->screenWidth = width;
  w->screenHeight = height;
  if (w == WebCanvasWindow()) WebPlaceCanvas(*w);
}

// In a page the full screen is the page filled, and the browser's own full screen where it
// grants one (it may ask for the user's gesture, such as the key that asked for this).
void HostSetFullScreen(HostWindow window, bool fullScreen) {
  WebWindow* w = WebWindowOf(window);
  if (w == NULL || w->screenWidth <= 0) return;
  w->windowed = !fullScreen;
  web_full_screen(fullScreen ? 1 : 0);
  if (w == WebCanvasWindow()) WebPlaceCanvas(*w);
}

bool HostIsFullScreen(HostWindow window) {
  WebWindow* w = WebWindowOf(window);
  return w != NULL && w->screenWidth > 0 && !w->windowed;
}

bool HostLockPixels(HostWindow window, HostPixels* pixels) {
  WebWindow* w = WebWindowOf(window);
  if (w == NULL || pixels == NULL) return false;
  int width, height;
  WebWindowPixelSize(*w, &width, &height);
  w->pixels.resize((size_t)width * height);
  pixels->rows = reinterpret_cast<uint8_t*>(w->pixels.data());
  pixels->pitch = width * 4;
  pixels->width = width;
  pixels->height = height;
  pixels->redShift = 0;
  pixels->greenShift = 8;
  pixels->blueShift = 16;
  pixels->kept = false;  // the canvas takes the whole picture each time
  return true;
}

void HostShowPixels(HostWindow window) {
  WebWindow* w = WebWindowOf(window);
  if (w == NULL || w->pixels.empty()) return;
  if (w == WebCanvasWindow()) {
    int width, height;
    WebWindowPixelSize(*w, &width, &height);
    MakeOpaque(w->pixels.data(), w->pixels.size());
    web_canvas_put(reinterpret_cast<const uint8_t*>(w->pixels.data()), width, height);
  }
  WebWaitAfterFrame();
}

// The canvas's pixels are the page's own memory, taken when the window is sized.
void HostPrepareScreens() {}

void HostShowPixelRects(HostWindow window, const HostRect* rects, int count) {
  (void)rects, (void)count;
  HostShowPixels(window);
}
