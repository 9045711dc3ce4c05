// Presentation: the screen surface copied to the visible surface and shown in the program's
// window (the dummy video driver's window surface), against SDL2 converting and scaling the
// same 5-6-5 frame into the same window surface.
#include <benchmark/benchmark.h>

#include "bench/bench_world.h"
#include "host/host_screen.h"
#include "video/video.h"

namespace {

void PresentOurs(benchmark::State& state) {
  StartWorld();
  ShowInWindow(true);
  for (auto _ : state) PresentFrame();
  ShowInWindow(false);
}
BENCHMARK(PresentOurs)->Name("present.ours");

void PresentSdl(benchmark::State& state) {
  StartWorld();
  SDL_Window* window = TheSdlWindow();
  SDL_Surface* target = SDL_GetWindowSurface(window);
  HostPlacement p = HostScreenPlacement(target->w, target->h, 800, 600);
  SDL_Rect at = {p.x, p.y, p.width, p.height};
  for (auto _ : state) {
    SDL_BlitScaled(Twin().screen, NULL, target, &at);
    SDL_UpdateWindowSurface(window);
  }
}
BENCHMARK(PresentSdl)->Name("present.sdl2");

}  // namespace
