// The demo's scene written on SDL_Renderer's software renderer, as a plain SDL program would:
// the same sheets, 300 twinkling stars from the same random source, the ship's strip, the
// rate meter and a frame every 10 ms, over the whole desktop at the largest size that fits, presented
// through the window's own framebuffer. script/bench runs it beside the demo in Xvfb.
//   bench_peer [--unpaced]   (--unpaced: no wait between frames)
#include <SDL.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bench/twin_font.h"

namespace {

const int Width = 800, Height = 600;
const int StarCount = 300, StarCell = 16, StarPhases = 3;
const int ShipWidth = 72, ShipHeight = 64, ShipColumns = 8, ShipRows = 4, ShipStep = 3;
const Uint32 FrameMs = 10;

// The demo's random source: a linear congruential generator, never seeded.
Uint32 RandomState = 1;
int RandomNext() {
  RandomState = RandomState * 214013u + 2531011u;
  return (int)((RandomState >> 16) & 0x7FFF);
}
int RandomInt(int low, int high) { return low + RandomNext() % (high - low); }

struct Star {
  int x, y, timer, phase;
};

[[noreturn]] void Die(const char* what) {
  fprintf(stderr, "bench_peer: %s: %s\n", what, SDL_GetError());
  exit(1);
}

SDL_Texture* LoadSheet(SDL_Renderer* renderer, const char* file) {
  SDL_Surface* s = SDL_LoadBMP(file);
  if (s == NULL) Die(file);
  SDL_SetColorKey(s, SDL_TRUE, SDL_MapRGB(s->format, 255, 0, 255));
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (t == NULL) Die(file);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  bool paced = !(argc > 1 && strcmp(argv[1], "--unpaced") == 0);
  if (chdir(GAME_SOURCE_DIR) != 0) return 1;  // the sheets are in data/
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Die("SDL_Init");
  // A borderless window over the whole desktop.
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) Die("SDL_GetDesktopDisplayMode");
  SDL_Window* window = SDL_CreateWindow("peer", 0, 0, desktop.w, desktop.h, SDL_WINDOW_BORDERLESS);
  if (window == NULL) Die("SDL_CreateWindow");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == NULL) Die("SDL_CreateRenderer");
  SDL_RenderSetLogicalSize(renderer, Width, Height);
  SDL_Texture* stars = LoadSheet(renderer, "data/star.bmp");
  SDL_Texture* ship = LoadSheet(renderer, "data/ostrane2.bmp");
  int fontSize = 0;  // the point size whose line is 12 pixels tall, as the demo's font
  TTF_Font* font = OpenTwinFont(12, &fontSize);
  if (font == NULL) Die("the meter's font");

  std::vector<Star> field;
  for (int i = 0; i < StarCount; i++) {
    int x = RandomNext() % Width;
    int y = RandomNext() % Height;
    field.push_back(Star{x, y, 10, 0});
  }
  int shipX = Width / 2 - ShipWidth / 2, shipY = Height - 96, shipFrame = 0, countdown = 0;

  int fps = 0, fpsCount = 0;
  Uint32 fpsLast = 0;
  char shown[32] = "";
  SDL_Texture* text = NULL;
  SDL_Rect textAt = {10, 5, 0, 0};
  for (bool running = true; running;) {
    Uint32 start = SDL_GetTicks();
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE))
        running = false;

    SDL_SetRenderDrawColor(renderer, 15, 15, 15, 255);
    SDL_RenderClear(renderer);

    // The meter: the rate over the last ten frames, refreshed every tenth.
    if (++fpsCount == 10) {
      Uint32 now = SDL_GetTicks();
      if (now != fpsLast) fps = (int)(10000 / (now - fpsLast));
      fpsLast = now;
      fpsCount = 0;
    }
    char line[32];
    snprintf(line, sizeof line, "Fps - %03d", fps);
    if (strcmp(line, shown) != 0) {
      SDL_Surface* s = TTF_RenderText_Solid(font, line, SDL_Color{255, 255, 40, 255});
      if (text) SDL_DestroyTexture(text);
      text = s ? SDL_CreateTextureFromSurface(renderer, s) : NULL;
      if (s) textAt.w = s->w, textAt.h = s->h;
      SDL_FreeSurface(s);
      strcpy(shown, line);
    }
    if (text) SDL_RenderCopy(renderer, text, NULL, &textAt);

    const Uint8* keys = SDL_GetKeyboardState(NULL);
    shipX += ShipStep * (keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT]);
    shipY += ShipStep * (keys[SDL_SCANCODE_DOWN] - keys[SDL_SCANCODE_UP]);
    shipX = SDL_clamp(shipX, 0, Width - ShipWidth);
    shipY = SDL_clamp(shipY, 0, Height - ShipHeight);

    for (Star& star : field) {
      if (star.timer-- < 0) {
        star.timer = RandomInt(5, 15);
        star.phase = (star.phase + 1) % StarPhases;
      }
      SDL_Rect cell = {star.phase * StarCell, 0, StarCell, StarCell}, at = {star.x, star.y, StarCell, StarCell};
      SDL_RenderCopy(renderer, stars, &cell, &at);
    }
    SDL_Rect cell = {shipFrame % ShipColumns * ShipWidth, shipFrame / ShipColumns * ShipHeight, ShipWidth, ShipHeight};
    SDL_Rect at = {shipX, shipY, ShipWidth, ShipHeight};
    SDL_RenderCopy(renderer, ship, &cell, &at);
    if (countdown-- <= 0) {
      countdown = 1;
      shipFrame = (shipFrame + 1) % (ShipColumns * ShipRows);
    }

    // The demo's wait: until the tick count has moved on 10, asleep between its reads.
    while (paced && SDL_GetTicks() - start < FrameMs) SDL_Delay(1);
    SDL_RenderPresent(renderer);
  }
  if (text) SDL_DestroyTexture(text);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
