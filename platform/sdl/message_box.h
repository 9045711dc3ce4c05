// The modal message box of SDL.
#pragma once

#include "win32/types.h"

// Shows UTF-8 text until the user closes the box; false when no box could be shown.
bool SdlShowMessageBox(HWND owner, const char* text, const char* caption);
