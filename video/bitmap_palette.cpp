// The colour table of a bitmap file, for the display's palette.
#include <string.h>

#include "dib/bitmap_dib.h"
#include "video/bitmap_file.h"
#include "video/video.h"

bool ReadBitmapPalette(const char* fileName, PALETTEENTRY* entries) {
  HANDLE file = OpenFileForRead(fileName);
  if (file == INVALID_HANDLE_VALUE) return false;
  const DWORD FileHeaderBytes = 14;
  // The largest header with its masks, then the largest table.
  BYTE header[124 + 12];
  memset(header, 0, sizeof header);
  SeekFileFromStart(file, (int)FileHeaderBytes);
  DWORD headerBytes = ReadFileBytes(file, header, sizeof header);
  dib::Layout layout;
  // The count actually read is passed on, so a short file is judged by what it holds. When no
  // layout comes back, the table is sought at 14 + 40 = byte 54 with 256 four-byte entries.
  if (!dib::ReadLayout(header, headerBytes, layout) || layout.headerBytes > 124) {
    layout = dib::Layout();
    layout.tableOffset = dib::InfoHeaderBytes;
    layout.tableEntries = 256;
    layout.entryBytes = 4;
  }
  BYTE table[256 * 4];
  // Zeroed first, because the read below may stop early: entries the file ends before then come
  // out black.
  memset(table, 0, sizeof table);
  SeekFileFromStart(file, (int)(FileHeaderBytes + layout.tableOffset));
  ReadFileBytes(file, table, layout.tableEntries * layout.entryBytes);
  CloseFile(file);
  for (DWORD i = 0; i < 256; i++) {
    const BYTE* entry = table + i * layout.entryBytes;
    bool held = i < layout.tableEntries;
    // Entries are stored blue, green, red. Indices past the table are forced to black.
    entries[i].peRed = held ? entry[2] : 0;
    entries[i].peGreen = held ? entry[1] : 0;
    entries[i].peBlue = held ? entry[0] : 0;
    entries[i].peFlags = 0;
  }
  return true;
}
