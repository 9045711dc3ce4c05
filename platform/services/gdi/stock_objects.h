// Stock drawing objects.
#pragma once

#include "win32/types.h"

#define WHITE_BRUSH 0
#define BLACK_BRUSH 4

HGDIOBJ GetStockObject(int object);
