/*
 * Carries out window operations given by handle on SDL windows. SdlCreateWindow starts SDL's video
 * subsystem at first need, makes the window and enters the pair in the registry. The later calls
 * look the SDL window up there by handle, and without one they do nothing.
 */
#include <SDL.h>

#include "sdl/window.h"
#include "sdl/window_control.h"

namespace {

bool StartVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
  // Closing the window is the program's business (a close message), not a reason to quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

bool SdlCreateWindow(HWND window, const char* title, int x, int y, int width, int height) {
  if (!StartVideo()) return false;
  SDL_Window* sdl = SDL_CreateWindow(title, x, y, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
  if (sdl == NULL) return false;
  SdlRegisterWindow(window, sdl);
  return true;
}

void SdlDestroyWindow(HWND window) {
  SDL_Window* sdl = SdlWindowOf(window);
  // The record goes before the window, so no lookup can hand out a pointer to a destroyed window.
  SdlForgetWindow(window);
  if (sdl) SDL_DestroyWindow(sdl);
}

void SdlShowWindow(HWND window, bool show) {
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL) return;
  if (!show) {
    SDL_HideWindow(sdl);
    return;
  }
  SDL_ShowWindow(sdl);
  SDL_RaiseWindow(sdl);
  SDL_SetWindowInputFocus(sdl);
}

void SdlSetWindowIcon(HWND window, const DWORD* pixels, int width, int height) {
  SDL_Window* sdl = SdlWindowOf(window);
  if (sdl == NULL) return;
  // The surface only borrows the caller's pixels. SDL_SetWindowIcon keeps its own copy, so the
  // surface can be freed at once.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<DWORD*>(pixels), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon == NULL) return;
  SDL_SetWindowIcon(sdl, icon);
  SDL_FreeSurface(icon);
}

void SdlShowCursor(bool show) {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}
