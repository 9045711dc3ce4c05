// Palette entries as the pixel kernels read them: 4 bytes each, red, green, blue, flags.
#pragma once

#include <stddef.h>

#include "gdi/gdi.h"

static_assert(sizeof(PALETTEENTRY) == 4 && offsetof(PALETTEENTRY, peRed) == 0 && offsetof(PALETTEENTRY, peGreen) == 1 &&
                  offsetof(PALETTEENTRY, peBlue) == 2,
              "palette entries are read as 4 bytes each");

inline const uint8_t* PaletteBytes(const PALETTEENTRY* entries) { return reinterpret_cast<const uint8_t*>(entries); }
