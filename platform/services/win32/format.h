// Text formatting into a caller's buffer: %s, %c, %d, %i, %u, %x, %X with flags '-' and '0',
// width and precision, as the system uses them ("%s", "%d", "%03d").
#pragma once

#include <stdarg.h>

#include "win32/types.h"

// Writes at most bufferSize bytes, the terminating zero included; longer text is cut.
// Returns the number of characters written, without the zero.
int wvnsprintfA(LPSTR buffer, int bufferSize, LPCSTR format, va_list args);
int wnsprintfA(LPSTR buffer, int bufferSize, LPCSTR format, ...);

// Like the real call, writes at most 1024 bytes through a plain pointer.
int wsprintfA(LPSTR buffer, LPCSTR format, ...);

// A destination that is an array is never overrun: the call is bounded to the array's size.
template <size_t N, typename... Args>
inline int wsprintfA(char (&buffer)[N], LPCSTR format, Args... args) {
  return wnsprintfA(buffer, (int)N, format, args...);
}
