// The modal message box.
#pragma once

#include "win32/types.h"

#define MB_OK 0x00000000L
#define MB_ICONERROR 0x00000010L
#define IDOK 1

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
