// Icons and cursors the layer can load: handles to records of their own.
#pragma once

#include "win32/types.h"

#define PROGRAM_ICON_ID 101

// The picture of an icon as 0xAARRGGBB pixels, or NULL for a handle that is not an icon.
const DWORD* IconPixels(HICON icon, int* width, int* height);
