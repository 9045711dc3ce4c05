// The font the system asks for.
#pragma once

#include "platform.h"

// The bold font the system asks for, at a height.
inline HFONT SystemFont(int height) {
  return CreateFontA(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, VARIABLE_PITCH, "Arial Cyr");
}
