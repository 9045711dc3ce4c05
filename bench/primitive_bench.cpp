// Each drawing primitive of the frame alone, against its SDL2 twin on the same pixels.
#include <benchmark/benchmark.h>

#include "bench/bench_world.h"
#include "scene/scene.h"
#include "video/video.h"

namespace {

void FillOurs(benchmark::State& state) {
  StartWorld();
  for (auto _ : state) FillRectangle(0, 0, ScreenWidth, ScreenHeight, ColorBackground);
}
BENCHMARK(FillOurs)->Name("fill.ours");

void FillSdl(benchmark::State& state) {
  StartWorld();
  for (auto _ : state) SDL_FillRect(Twin().screen, NULL, Twin().background);
}
BENCHMARK(FillSdl)->Name("fill.sdl2");

// The 300 stars where the scene put them, each a keyed 16 by 16 cell.
void StarsOurs(benchmark::State& state) {
  StartWorld();
  for (auto _ : state)
    for (const Star& star : StarList) PutSprite(star.x, star.y, star.phase * 16, 0, 16, 16, pStarSheet);
}
BENCHMARK(StarsOurs)->Name("stars.ours");

void StarsSdl(benchmark::State& state) {
  StartWorld();
  SdlTwin& t = Twin();
  for (auto _ : state)
    for (const Star& star : StarList) {
      SDL_Rect cell = {star.phase * 16, 0, 16, 16}, at = {star.x, star.y, 16, 16};
      SDL_BlitSurface(t.stars, &cell, t.screen, &at);
    }
}
BENCHMARK(StarsSdl)->Name("stars.sdl2");

// The ship's frames in turn, keyed 72 by 64.
void ShipOurs(benchmark::State& state) {
  StartWorld();
  auto frame = Ship.frames.begin();
  for (auto _ : state) {
    PutSprite(Ship.x, Ship.y, frame->x, frame->y, frame->w, frame->h, pShipSheet);
    if (++frame == Ship.frames.end()) frame = Ship.frames.begin();
  }
}
BENCHMARK(ShipOurs)->Name("ship.ours");

void ShipSdl(benchmark::State& state) {
  StartWorld();
  SdlTwin& t = Twin();
  auto frame = Ship.frames.begin();
  for (auto _ : state) {
    SDL_Rect cell = {frame->x, frame->y, frame->w, frame->h}, at = {Ship.x, Ship.y, frame->w, frame->h};
    SDL_BlitSurface(t.ship, &cell, t.screen, &at);
    if (++frame == Ship.frames.end()) frame = Ship.frames.begin();
  }
}
BENCHMARK(ShipSdl)->Name("ship.sdl2");

// Half the ship sheet, 288 by 256, doubled to 576 by 512.
const int StretchX = 100, StretchY = 40, StretchW = 288, StretchH = 256;

void StretchOurs(benchmark::State& state) {
  StartWorld();
  for (auto _ : state) StretchImage(StretchX, StretchY, 0, 0, StretchW, StretchH, 2 * StretchW, 2 * StretchH, pShipSheet);
}
BENCHMARK(StretchOurs)->Name("stretch.ours");

void StretchSdl(benchmark::State& state) {
  StartWorld();
  SdlTwin& t = Twin();
  for (auto _ : state) {
    SDL_Rect from = {0, 0, StretchW, StretchH}, to = {StretchX, StretchY, 2 * StretchW, 2 * StretchH};
    SDL_BlitScaled(t.shipPlain, &from, t.screen, &to);
  }
}
BENCHMARK(StretchSdl)->Name("stretch.sdl2");

// The system makes and deletes its font on every call; SDL_ttf keeps its font open.
void TextOurs(benchmark::State& state) {
  StartWorld();
  for (auto _ : state) PrintText(10, 5, 12, 0x28FFFF, "Fps - 062");
}
BENCHMARK(TextOurs)->Name("text.ours");

void TextSdl(benchmark::State& state) {
  StartWorld();
  for (auto _ : state) SdlPrintText(Twin().screen, 10, 5, "Fps - 062");
}
BENCHMARK(TextSdl)->Name("text.sdl2");

}  // namespace
