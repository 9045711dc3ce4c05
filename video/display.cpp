// The display: device, exclusive full-screen mode, the main surfaces, the 8-bit palette,
// another mode set from the game, restoring lost surfaces, presenting the frame, and the
// release of it all.
#include <string.h>

#include "app/app.h"
#include "app/framework_entry.h"
#include "video/bitmap_file.h"
#include "video/video.h"

// Brings a DirectDraw display up, changes its mode and takes it down, keeping the device and main
// surfaces in globals that the drawing code uses directly. InitDirectDraw makes the device and
// takes the screen exclusively, then hands over to SetUpMode, which SetScreenMode shares for later
// changes. Drawing collects on pScreen, an off-screen surface, and PresentFrame copies it to the
// primary. A mode change replaces the surfaces but keeps the device, so surface pointers saved
// before it must be fetched again.
IDirectDraw7* pDirectDraw = NULL;
IDirectDrawSurface7* pPrimary = NULL;
IDirectDrawSurface7* pBackBuffer = NULL;
IDirectDrawSurface7* pScreen = NULL;
IDirectDrawSurface7* pProbe = NULL;
IDirectDrawPalette* pPalette = NULL;
PALETTEENTRY PaletteEntries[256];
DWORD ColorKey = 0;

namespace {

// Releases the main surfaces and the palette, keeping the device.
void ReleaseMainSurfaces() {
  if (pPrimary != NULL) {
    pPrimary->Release();
    pPrimary = NULL;
  }
  if (pScreen != NULL) {
    pScreen->Release();
    pScreen = NULL;
  }
  if (pPalette != NULL) {
    pPalette->Release();
    pPalette = NULL;
  }
  if (pProbe != NULL) {
    pProbe->Release();
    pProbe = NULL;
  }
}

// Sets the mode and makes the main surfaces (and the palette at 8 bits); the name of the step
// that failed, or NULL.
const char* SetUpMode(int width, int height, int depth) {
  // These globals come first because CreateMainSurfaces takes its sizes from them. They keep the
  // new values when a later step fails, as do any surfaces already made, so the caller has to
  // clean up.
  ScreenWidth = width;
  ScreenHeight = height;
  ScreenBits = (WORD)depth;
  // Palette index 254 at 8 bits; otherwise full red and blue without green, which is 0xF81F in
  // 5-6-5. SetSurfaceColorKey reads this value when called, so surfaces keyed earlier keep the old
  // key.
  ColorKey = depth == 8 ? 0xFE : depth == 16 ? 0xF81F : 0xFF00FF;
  if (pDirectDraw->SetDisplayMode(ScreenWidth, ScreenHeight, ScreenBits, 0, 0) != 0) return "SetDisplayMode";
  if (!CreateMainSurfaces()) return "CreateMainSurfaces";
  if (ScreenBits != 8) return NULL;
  pPalette = CreateDirectDrawPalette(pDirectDraw, "data\\palette.bmp");
  if (pPalette == NULL) return "CreateDirectDrawPalette";
  pPrimary->SetPalette(pPalette);
  return NULL;
}

}  // namespace

bool InitDirectDraw(HWND window, int depth) {
  pPrimary = NULL;
  pBackBuffer = NULL;
  pScreen = NULL;
  pPalette = NULL;
  if (DirectDrawCreateEx(NULL, (void**)&pDirectDraw, IID_IDirectDraw7, NULL) != 0) {
    FatalError(window, "DirectDrawCreate");
    return false;
  }
  if (pDirectDraw->SetCooperativeLevel(window, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE) != 0) {
    FatalError(window, "SetCooperativeLevel");
    return false;
  }
  // Any other depth falls back to 16, so a request for 24 gives 16.
  if (depth != 8 && depth != 16 && depth != 32) depth = 16;
  if (const char* failed = SetUpMode(ScreenWidth, ScreenHeight, depth)) {
    FatalError(window, failed);
    return false;
  }
  return true;
}

bool SetScreenMode(int width, int height, int bits) {
  if (pDirectDraw == NULL || pPrimary == NULL) return false;
  if (bits != 8 && bits != 16 && bits != 32) return false;
  if (width < 320 || width > 1920 || height < 200 || height > 1080) return false;
  // Saved now because SetUpMode overwrites all three.
  int oldWidth = ScreenWidth, oldHeight = ScreenHeight, oldBits = ScreenBits;
  ReleaseMainSurfaces();
  if (SetUpMode(width, height, bits) == NULL) return true;
  // A failed set-up can leave some surfaces behind: at 8 bits, an unreadable palette file fails
  // only after all of them exist. They go before the old mode is built again.
  ReleaseMainSurfaces();
  SetUpMode(oldWidth, oldHeight, oldBits);
  return false;
}

bool CreateMainSurfaces() {
  DDSURFACEDESC2 desc;
  memset(&desc, 0, sizeof desc);
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  desc.dwBackBufferCount = 1;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
  if (pDirectDraw->CreateSurface(&desc, &pPrimary, NULL) != 0) return false;
  DDSCAPS2 caps;
  memset(&caps, 0, sizeof caps);
  caps.dwCaps = DDSCAPS_BACKBUFFER;
  if (pPrimary->GetAttachedSurface(&caps, &pBackBuffer) != 0) return false;
  pScreen = CreateOffscreenSurface(ScreenWidth, ScreenHeight);
  if (pScreen == NULL) return false;
  // MakeColor draws on this small surface and reads a pixel back, so colours can be made without
  // touching the picture.
  pProbe = CreateOffscreenSurface(16, 16);
  if (pProbe == NULL) return false;
  return true;
}

// The file's colour table, black where the table or the file ends.
IDirectDrawPalette* CreateDirectDrawPalette(IDirectDraw7* device, const char* fileName) {
  // The old palette goes before the file is read, so a failed load leaves pPalette NULL.
  if (pPalette != NULL) {
    pPalette->Release();
    pPalette = NULL;
  }
  // The entries stay in the global table because SaveScreenBitmap writes them as the colour table
  // of 8-bit pictures.
  if (!ReadBitmapPalette(fileName, PaletteEntries)) return NULL;
  IDirectDrawPalette* palette = NULL;
  if (device->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, PaletteEntries, &palette, NULL) != 0) return NULL;
  return palette;
}

bool RestoreSurfaces() {
  if (pPrimary == NULL) return false;
  if (pPrimary->IsLost() == 0) return true;
  // Restoring brings back a surface's memory, not its picture, so the frame has to be drawn again.
  // The result is false only when there is no primary surface.
  pPrimary->Restore();
  if (pScreen != NULL && pScreen->IsLost() != 0) pScreen->Restore();
  return true;
}

void PresentFrame() {
  if (!AppActive || pPrimary == NULL || pScreen == NULL) return;
  RECT whole = {0, 0, ScreenWidth, ScreenHeight};
  // A copy rather than a flip, so pScreen keeps its pixels for the next frame to build on.
  pPrimary->BltFast(0, 0, pScreen, &whole, DDBLTFAST_WAIT);
}

void ReleaseDirectDraw() {
  if (pDirectDraw == NULL) return;
  // Surfaces and palette go before the device that made them; the NULL left in pDirectDraw makes a
  // second call do nothing.
  ReleaseMainSurfaces();
  pDirectDraw->Release();
  pDirectDraw = NULL;
}

// The objects themselves are released by ReleaseDirectDraw.
void StartDisplayState() {
  pDirectDraw = NULL;
  pPrimary = NULL;
  pBackBuffer = NULL;
  pScreen = NULL;
  pProbe = NULL;
  pPalette = NULL;
  memset(PaletteEntries, 0, sizeof PaletteEntries);
  ColorKey = 0;
}
