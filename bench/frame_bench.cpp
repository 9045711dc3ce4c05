// The frame's work: GameFrame on the program's surfaces (its wait ends at once on the
// seam's clock), and the same drawing done with SDL2's own software calls.
#include <benchmark/benchmark.h>
#include <stdio.h>

#include "bench/bench_world.h"
#include "scene/scene.h"

namespace {

// Clear, rate text, stars, ship, and the copy onto the visible surface.
void FrameOurs(benchmark::State& state) {
  StartWorld();
  ShowInWindow(false);
  for (auto _ : state) GameFrame();
}
BENCHMARK(FrameOurs)->Name("frame.ours");

void FrameSdl(benchmark::State& state) {
  StartWorld();
  SdlTwin& t = Twin();
  auto frame = Ship.frames.begin();
  int fps = 0;
  for (auto _ : state) {
    SDL_FillRect(t.screen, NULL, t.background);
    char text[100];
    snprintf(text, sizeof text, "Fps - %03d", fps++ % 100);
    SdlPrintText(t.screen, 10, 5, text);
    for (const Star& star : StarList) {
      SDL_Rect cell = {star.phase * 16, 0, 16, 16}, at = {star.x, star.y, 16, 16};
      SDL_BlitSurface(t.stars, &cell, t.screen, &at);
    }
    SDL_Rect cell = {frame->x, frame->y, frame->w, frame->h}, at = {Ship.x, Ship.y, frame->w, frame->h};
    SDL_BlitSurface(t.ship, &cell, t.screen, &at);
    if (++frame == Ship.frames.end()) frame = Ship.frames.begin();
    SDL_BlitSurface(t.screen, NULL, t.primary, NULL);
  }
}
BENCHMARK(FrameSdl)->Name("frame.sdl2");

// The whole frame as the program runs it, shown in the window.
void FrameInWindow(benchmark::State& state) {
  StartWorld();
  ShowInWindow(true);
  for (auto _ : state) GameFrame();
  ShowInWindow(false);
}
BENCHMARK(FrameInWindow)->Name("framewindow.ours");

}  // namespace
