// Windows and the canvas: a window is a record here until it is shown, when it takes the
// canvas; when it is hidden or goes, the canvas goes back to the window shown before it (a
// message box over the program's window). Once a screen is shown the canvas holds the screen's
// pixels, scaled by the page into the viewport as the page's scale= asks (aspect kept by default).
#include <algorithm>

#include "host/host_screen.h"
#include "web/page_calls.h"
#include "web/windows.h"

namespace {

HostWindow CanvasOwner() { return Web.video.shown.empty() ? 0 : Web.video.shown.back(); }

}  // namespace

WebWindow* WebWindowOf(HostWindow window) {
  for (WebWindow& w : Web.video.windows)
    if (window != 0 && w.id == window) return &w;
  return NULL;
}

WebWindow* WebCanvasWindow() { return WebWindowOf(CanvasOwner()); }

namespace {

// The canvas to the window shown last, or hidden when none is shown.
void GiveCanvas() {
  WebWindow* w = WebCanvasWindow();
  if (w == NULL) {
    web_canvas_show(0);
    return;
  }
  web_canvas_title(w->title.c_str());
  WebPlaceCanvas(*w);
  web_canvas_show(1);
}

void Unshow(HostWindow window) {
  bool owned = CanvasOwner() == window;
  Web.video.shown.erase(std::remove(Web.video.shown.begin(), Web.video.shown.end(), window), Web.video.shown.end());
  if (owned) GiveCanvas();
}

}  // namespace

void WebWindowPixelSize(const WebWindow& window, int* width, int* height) {
  bool screen = window.screenWidth > 0 && window.screenHeight > 0;
  *width = std::max(1, screen ? window.screenWidth : window.width);
  *height = std::max(1, screen ? window.screenHeight : window.height);
}

namespace {

// Where the screen shows in the page's viewport: as the player's scaling places it, or in a
// window at the largest whole multiple of its size that fits, centred.
HostPlacement ScreenInViewport(const WebWindow& window) {
  int viewWidth = 0, viewHeight = 0;
  web_viewport_size(&viewWidth, &viewHeight);
  if (!window.windowed)
    return HostScreenPlacement(viewWidth, viewHeight, window.screenWidth, window.screenHeight);
  int scale = std::max(1, std::min(viewWidth / window.screenWidth, viewHeight / window.screenHeight));
  int width = window.screenWidth * scale, height = window.screenHeight * scale;
  return HostPlacement{(viewWidth - width) / 2, (viewHeight - height) / 2, width, height};
}

// The page has no desktop of its own: a window that shows no screen (a message box, a window
// before its display is set up) shows at its own size in the middle of the viewport.
HostPlacement WindowInViewport(const WebWindow& window) {
  int width, height;
  WebWindowPixelSize(window, &width, &height);
  int viewWidth = 0, viewHeight = 0;
  web_viewport_size(&viewWidth, &viewHeight);
  return HostPlacement{std::max(0, (viewWidth - width) / 2), std::max(0, (viewHeight - height) / 2), width, height};
}

}  // namespace

void WebPlaceCanvas(const WebWindow& window) {
  int width, height;
  WebWindowPixelSize(window, &width, &height);
  web_canvas_size(width, height);
  HostPlacement at = window.screenWidth > 0 ? ScreenInViewport(window) : WindowInViewport(window);
  web_canvas_place(at.x, at.y, at.width, at.height);
}

void WebViewportToWindow(const WebWindow& window, int x, int y, int* outX, int* outY) {
  if (window.screenWidth <= 0 || window.screenHeight <= 0) {
    HostPlacement at = WindowInViewport(window);
    *outX = x - at.x;
    *outY = y - at.y;
    return;
  }
  HostPlacement at = ScreenInViewport(window);
  long long sx = at.width > 0 ? (long long)(x - at.x) * window.screenWidth / at.width : 0;
  long long sy = at.height > 0 ? (long long)(y - at.y) * window.screenHeight / at.height : 0;
  *outX = (int)std::clamp(sx, 0LL, (long long)window.screenWidth - 1);
  *outY = (int)std::clamp(sy, 0LL, (long long)window.screenHeight - 1);
}

const char* HostVideoError() { return Web.video.error; }

HostScaling WebPageScaling() { return Web.video.scaling; }

HostWindow HostCreateWindow(const char* title, int x, int y, int width, int height) {
  (void)x, (void)y;  // the page places its windows itself
  // The run's first window finds the page's canvas (its listeners are the page's, registered once).
  if (!Web.video.started && !web_video_start()) {
    Web.video.error = "the page has no canvas for the window";
    return 0;
  }
  if (!Web.video.started) {
    char name[16] = "";
    web_scale_name(name, (int)sizeof name);
    Web.video.scaling = HostScalingNamed(name);
  }
  Web.video.started = true;
  WebWindow w;
  w.id = Web.video.nextId++;
  w.title = title ? title : "";
  w.width = width;
  w.height = height;
  Web.video.windows.push_back(w);
  Web.video.error = "";
  return w.id;
}

void HostDestroyWindow(HostWindow window) {
  auto it = std::find_if(Web.video.windows.begin(), Web.video.windows.end(), [&](const WebWindow& w) { return w.id == window; });
  if (it == Web.video.windows.end()) return;
  Web.video.windows.erase(it);
  Unshow(window);
}

void HostShowWindow(HostWindow window, bool show) {
  if (WebWindowOf(window) == NULL) return;
  if (!show) {
    Unshow(window);
    return;
  }
  Web.video.shown.erase(std::remove(Web.video.shown.begin(), Web.video.shown.end(), window), Web.video.shown.end());
  Web.video.shown.push_back(window);
  GiveCanvas();
  WebNoteWindowShown(window);
}

void HostSetWindowTitle(HostWindow window, const char* title) {
  WebWindow* w = WebWindowOf(window);
  if (w == NULL) return;
  w->title = title ? title : "";
  if (w == WebCanvasWindow()) web_canvas_title(w->title.c_str());
}

void HostSetWindowIcon(HostWindow window, const uint32_t* pixels, int width, int height) {
  if (WebWindowOf(window) == NULL || pixels == NULL || width <= 0 || height <= 0) return;
  web_set_icon(pixels, width, height);
}

void HostShowCursor(bool show) {
  if (Web.video.started) web_cursor_show(show ? 1 : 0);
}
