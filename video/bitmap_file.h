// A bitmap file read whole and checked against its headers, ready for the transfer. Used by
// LoadBitmapSurface and by programs that draw a file's image themselves.
#pragma once

#include "platform.h"

struct BitmapFile {
  BYTE* bytes = NULL;              // the whole file, owned
  const BITMAPINFO* info = NULL;   // the information header and colour table, in bytes
  const void* rows = NULL;         // the pixel data, at bfOffBits
  int width = 0;
  int height = 0;                  // rows, positive also for a top-down file
};

// False, with nothing kept, when the file cannot be opened or read, or when its headers,
// colour table or pixel data do not lie inside it. The file is closed on every path.
bool ReadBitmapFile(const char* fileName, BitmapFile& file);
void FreeBitmapFile(BitmapFile& file);

// The colour table of a bitmap file as 256 palette entries (flags 0): the table's own entries
// where the header puts them, black for those it lacks or the file does not hold. A file
// whose header cannot be read is taken as the 40-byte header with a full table. False when
// the file cannot be opened.
bool ReadBitmapPalette(const char* fileName, PALETTEENTRY* entries);
