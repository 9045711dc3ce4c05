// Between the service's terms and the host backend's plain ones: window handles and host
// windows, virtual keys and host keys, the program's icon as host pixels, and the system's
// code-page-1251 text and the host's UTF-8.
#pragma once

#include <string>

#include "host/host_window.h"
#include "win32/types.h"

// The host window behind a live window, or 0; the live window of a host window, or NULL.
HostWindow HostWindowOfHandle(HWND window);
HWND HandleOfHostWindow(HostWindow host);

// The virtual key of a host key code (a key's scan code and keypad); 0 for a key without one.
// The keypad's digit keys depend on NumLock, as on the platform: digits and the decimal point
// while it is on, the keys marked on them (arrows, Home, Insert, ..., 5 as VK_CLEAR) while off.
int VirtualKeyOfHostKey(int hostKey, bool numLock);

#define PROGRAM_ICON_ID 101
// The picture of an icon as 0xAARRGGBB pixels, or NULL for a handle that is not an icon.
const DWORD* IconPixels(HICON icon, int* width, int* height);

std::string Cp1251ToUtf8(const char* text);
// The cp1251 byte for one character given in UTF-8, or -1 when the code page has none.
int Utf8CharToCp1251(const char* utf8);
