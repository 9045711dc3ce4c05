#include "bench/bench_world.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "bench/twin_font.h"
#include "platform/testing/seam.h"
#include "scene/scene.h"
#include "video/video.h"
#include "win32/host_translation.h"

namespace {

SdlTwin TheTwin;

[[noreturn]] void Die(const char* what) {
  fprintf(stderr, "bench: %s failed\n", what);
  exit(1);
}

// The program's window as its start-up makes it: a popup of the size the screen settings
// hold before the display is set up.
void CreateProgramWindow() {
  WNDCLASSA windowClass;
  memset(&windowClass, 0, sizeof windowClass);
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = (HINSTANCE)GetModuleHandleA(NULL);
  windowClass.lpszClassName = "bench";
  if (RegisterClassA(&windowClass) == 0) Die("RegisterClassA");
  MainWindow = CreateWindowExA(0, "bench", "bench", WS_POPUP, 0, 0, ScreenWidth, ScreenHeight, NULL, NULL,
                               windowClass.hInstance, NULL);
  if (MainWindow == NULL) Die("CreateWindowExA");
  ShowWindow(MainWindow, SW_SHOWNORMAL);
}

// An SDL surface holding a copy of one of ours, pixel for pixel.
SDL_Surface* SdlCopyOf(IDirectDrawSurface7* surface) {
  DDSURFACEDESC2 desc;
  memset(&desc, 0, sizeof desc);
  desc.dwSize = sizeof desc;
  int pitch = 0, height = 0;
  if (surface == NULL || surface->GetSurfaceDesc(&desc) != DD_OK || !GetSurfacePitch(surface, pitch, height))
    Die("reading a sheet");
  int width = (int)desc.dwWidth;
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565);
  const BYTE* pixels = static_cast<const BYTE*>(LockSurface(surface));
  if (copy == NULL || pixels == NULL) Die("copying a sheet");
  for (int y = 0; y < height; y++)
    memcpy(static_cast<BYTE*>(copy->pixels) + (size_t)y * copy->pitch, pixels + (size_t)y * pitch, (size_t)width * 2);
  UnlockSurface(surface);
  return copy;
}

void MakeTwin() {
  TheTwin.screen = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  TheTwin.primary = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  if (TheTwin.screen == NULL || TheTwin.primary == NULL) Die("SDL_CreateRGBSurfaceWithFormat");
  TheTwin.stars = SdlCopyOf(pStarSheet);
  TheTwin.ship = SdlCopyOf(pShipSheet);
  TheTwin.shipPlain = SdlCopyOf(pShipSheet);
  SDL_SetColorKey(TheTwin.stars, SDL_TRUE, ColorKey);
  SDL_SetColorKey(TheTwin.ship, SDL_TRUE, ColorKey);
  TheTwin.background = ColorBackground;
  // The point size whose line is as tall as the program's font of height 12.
  TheTwin.font = OpenTwinFont(12, &TheTwin.fontSize);
  if (TheTwin.font == NULL) Die("the twin's font");
}

}  // namespace

void StartWorld() {
  static bool started = false;
  if (started) return;
  started = true;
  if (chdir(GAME_SOURCE_DIR) != 0) Die("chdir to the source tree");  // the sheets are in data/
  CreateProgramWindow();
  ScreenWidth = 800;
  ScreenHeight = 600;
  ScreenBits = 16;
  if (!InitDirectDraw(MainWindow, ScreenBits)) Die("InitDirectDraw");
  InitGame();
  if (pStarSheet == NULL || pShipSheet == NULL) Die("loading the sheets");
  AppActive = 1;
  // Each clock read moves on 10 ms, so the frame's busy wait ends at its first test.
  TestSetClock(1000, 10);
  MakeTwin();
}

SdlTwin& Twin() { return TheTwin; }

void ShowInWindow(bool shown) {
  // The visible surface is shown in the window of the cooperative level.
  pDirectDraw->SetCooperativeLevel(shown ? MainWindow : NULL, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE);
}

SDL_Window* TheSdlWindow() { return SDL_GetWindowFromID(HostWindowOfHandle(MainWindow)); }

void SdlPrintText(SDL_Surface* target, int x, int y, const char* text) {
  SDL_Color colour = {255, 255, 40, 255};
  // Solid: crisp glyphs, as ours are.
  SDL_Surface* line = TTF_RenderText_Solid(TheTwin.font, text, colour);
  if (line == NULL) return;
  SDL_Rect at = {x, y, line->w, line->h};
  SDL_BlitSurface(line, NULL, target, &at);
  SDL_FreeSurface(line);
}
