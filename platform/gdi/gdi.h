// Drawing devices on surface pixel buffers: bitmaps transfer, colours, fonts and text.
#pragma once

#include "gdi/stock_objects.h"
#include "win32/types.h"
