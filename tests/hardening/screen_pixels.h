// The 16-bit screen surface's pixels, row by row, for comparisons before and after a call.
#pragma once

#include <vector>

#include "video/video.h"

inline std::vector<WORD> ScreenPixels() {
  std::vector<WORD> pixels;
  int pitch = 0, height = 0;
  if (!GetSurfacePitch(pScreen, pitch, height)) return pixels;
  const BYTE* memory = static_cast<const BYTE*>(LockSurface(pScreen));
  for (int y = 0; memory && y < height; y++)
    for (int x = 0; x < ScreenWidth; x++) pixels.push_back(reinterpret_cast<const WORD*>(memory + y * pitch)[x]);
  UnlockSurface(pScreen);
  return pixels;
}
