/*
 * Declares the DirectDraw 7 interface names and the four-byte palette entry.
 */
#pragma once

#include "win32/types.h"

struct IDirectDraw7;
struct IDirectDrawSurface7;
struct IDirectDrawPalette;

struct PALETTEENTRY {
  BYTE peRed;
  BYTE peGreen;
  BYTE peBlue;
  BYTE peFlags;
};
