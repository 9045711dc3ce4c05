// Bitmap files into new colour-keyed surfaces, and the size of a bitmap file.
#include <string.h>

#include <new>

#include "video/video.h"

namespace {

const DWORD FileHeaderBytes = 14;
const DWORD InfoHeaderBytes = 40;
const DWORD LargestFile = 256u << 20;

DWORD ReadDword(const BYTE* p) { return (DWORD)p[0] | (DWORD)p[1] << 8 | (DWORD)p[2] << 16 | (DWORD)p[3] << 24; }
WORD ReadWord(const BYTE* p) { return (WORD)(p[0] | p[1] << 8); }

// Where the rows start (bytes after the information header), or 0 when the header, the
// depth or the size of the rows does not fit what the file holds.
DWORD PixelStart(const BYTE* info, DWORD bytes) {
  if (bytes < InfoHeaderBytes || ReadDword(info) != InfoHeaderBytes) return 0;
  LONG width = (LONG)ReadDword(info + 4), height = (LONG)ReadDword(info + 8);
  WORD depth = ReadWord(info + 14);
  DWORD compression = ReadDword(info + 16);
  if (width <= 0 || height <= 0 || compression != 0) return 0;
  DWORD start;
  switch (depth) {
    case 8: start = InfoHeaderBytes + 256 * 4; break;
    case 16: case 24: case 32: start = InfoHeaderBytes; break;
    default: return 0;
  }
  unsigned long long rowBytes = ((unsigned long long)width * (depth / 8) + 3) & ~3ull;
  if (start + rowBytes * (unsigned long long)height > bytes) return 0;
  return start;
}

}  // namespace

// Refuses, with the file closed, every file whose headers or rows do not fit: it never reads
// past the file's end, and the transfer never reads past the buffer.
IDirectDrawSurface7* LoadBitmapSurface(const char* fileName) {
  HANDLE file = OpenFileForRead(fileName);
  if (file == INVALID_HANDLE_VALUE) return NULL;
  DWORD size = GetFileLength(file);
  if (size == INVALID_FILE_SIZE || size < FileHeaderBytes + InfoHeaderBytes || size > LargestFile) {
    CloseFile(file);
    return NULL;
  }
  DWORD bytes = size - FileHeaderBytes;
  BYTE* contents = new (std::nothrow) BYTE[bytes];
  if (contents == NULL) {
    CloseFile(file);
    return NULL;
  }
  SeekFileFromStart(file, (int)FileHeaderBytes);
  DWORD read = ReadFileBytes(file, contents, bytes);
  CloseFile(file);
  DWORD start = PixelStart(contents, read);
  if (start == 0) {
    delete[] contents;
    return NULL;
  }
  int width = (int)ReadDword(contents + 4), height = (int)ReadDword(contents + 8);
  IDirectDrawSurface7* surface = CreateOffscreenSurface(width, height);
  if (surface == NULL) {
    delete[] contents;
    return NULL;
  }
  SetSurfaceColorKey(surface);
  HDC dc;
  if (surface->GetDC(&dc) == 0) {
    StretchDIBits(dc, 0, 0, width, height, 0, 0, width, height, contents + start,
                  reinterpret_cast<const BITMAPINFO*>(contents), DIB_RGB_COLORS, SRCCOPY);
    surface->ReleaseDC(dc);
  }
  delete[] contents;
  return surface;
}

bool GetBitmapSize(int& width, int& height, const char* fileName) {
  HANDLE file = OpenFileForRead(fileName);
  if (file == INVALID_HANDLE_VALUE) return false;
  // A file too short for the two fields gives zeros for what it lacks.
  BYTE header[26];
  memset(header, 0, sizeof header);
  ReadFileBytes(file, header, sizeof header);
  CloseFile(file);
  width = (int)ReadDword(header + 18);
  height = (int)ReadDword(header + 22);
  return true;
}
