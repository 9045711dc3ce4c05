// The benchmark page's program (index.html?program=bench_page, run by web/bench_page.py): the
// demo's frame timed in the page as bench/ times it natively, on the program's own surfaces
// with the frame's busy wait ended at once by the clock (bench_seam.cpp). Prints one line of
// JSON.
#include <emscripten.h>
#include <stdio.h>

#include <algorithm>

#include "app/app.h"
#include "scene/scene.h"
#include "tests/web/programs/program_window.h"
#include "video/video.h"

namespace {

const int Repetitions = 11;
const int FramesHidden = 300;  // a repetition of the frame's work alone
const int FramesShown = 30;    // and shown in the page, each waiting for an animation frame

double WaitedMs() { return EM_ASM_DOUBLE({ return Module['webWaitedMs'] || 0; }); }

bool SetUp() {
  ScreenWidth = 800;
  ScreenHeight = 600;
  ScreenBits = 16;
  if (!OpenProgramWindow("bench", DefWindowProcA, 0)) return false;
  if (!InitDirectDraw(MainWindow, ScreenBits)) return false;
  InitGame();
  AppActive = 1;
  return pStarSheet != NULL && pShipSheet != NULL;
}

// Microseconds per frame of the program's own work: the time the page waited for the
// browser is not the frame's.
double TimeFrames(int frames) {
  double start = emscripten_get_now(), waited = WaitedMs();
  for (int i = 0; i < frames; i++) GameFrame();
  return (emscripten_get_now() - start - (WaitedMs() - waited)) * 1000.0 / frames;
}

}  // namespace

template <typename Work>
double TimeEach(int count, Work work) {
  double best = 1e30;
  for (int r = 0; r < Repetitions; r++) {
    double start = emscripten_get_now();
    for (int i = 0; i < count; i++) work();
    best = std::min(best, (emscripten_get_now() - start) * 1000.0 / count);
  }
  return best;
}

int main() {
  if (!SetUp()) {
    printf("bench: {\"error\": \"set-up\"}\n");
    return 1;
  }
  double hidden = 1e30, shown = 1e30;
  for (int r = 0; r < Repetitions; r++) {
    // The visible surface goes to the window of the cooperative level: none, then the page's.
    pDirectDraw->SetCooperativeLevel(NULL, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE);
    hidden = std::min(hidden, TimeFrames(FramesHidden));
    pDirectDraw->SetCooperativeLevel(MainWindow, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE);
    shown = std::min(shown, TimeFrames(FramesShown));
  }
  pDirectDraw->SetCooperativeLevel(NULL, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE);
  double fill = TimeEach(300, [] { FillRectangle(0, 0, ScreenWidth, ScreenHeight, ColorBackground); });
  double stars = TimeEach(100, [] {
    for (const Star& star : StarList) PutSprite(star.x, star.y, star.phase * 16, 0, 16, 16, pStarSheet);
  });
  double text = TimeEach(1000, [] { PrintText(10, 5, 12, RGB(255, 255, 40), "Fps - 062"); });
  double copy = TimeEach(300, [] { PresentFrame(); });
  printf("bench: {\"frame_us\": %.1f, \"shown_frame_us\": %.1f, \"fill_us\": %.1f, \"stars_us\": %.1f, "
         "\"text_us\": %.2f, \"present_us\": %.1f}\n", hidden, shown, fill, stars, text, copy);
  fflush(stdout);
  DestroyWindow(MainWindow);
  return 0;
}
