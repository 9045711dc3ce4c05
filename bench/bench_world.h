// The world the benchmarks draw in: the program's window and display at 800 by 600 by 16
// with the scene set up on them, and SDL2 twins of the same surfaces, sheets and font.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform.h"

struct SdlTwin {
  SDL_Surface* screen;     // 800 by 600, RGB565, like pScreen
  SDL_Surface* primary;    // the same again, like the visible surface
  SDL_Surface* stars;      // data/star.bmp as the program loaded it, colour-keyed
  SDL_Surface* ship;       // data/ostrane2.bmp, colour-keyed
  SDL_Surface* shipPlain;  // the same pixels without a key, for scaled copies
  TTF_Font* font;          // Liberation Sans Bold, kept open
  int fontSize;            // the point size whose line height is the program's 12 pixels
  Uint32 background;       // the scene's background colour
};

// Sets everything up once; the clock is the test seam's, so the frame's wait ends at once.
void StartWorld();
SdlTwin& Twin();

// Whether what reaches the visible surface is also shown in the window.
void ShowInWindow(bool shown);
SDL_Window* TheSdlWindow();

// SDL_ttf's way of drawing a line of text on a surface.
void SdlPrintText(SDL_Surface* target, int x, int y, const char* text);
