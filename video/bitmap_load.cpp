// Bitmap files into new colour-keyed surfaces, and the size of a bitmap file.
#include <string.h>

#include <new>

#include "dib/bitmap_dib.h"
#include "video/bitmap_file.h"
#include "video/video.h"

namespace {

const DWORD FileHeaderBytes = 14;
const DWORD OffBitsOffset = 10;
const DWORD LargestFile = 256u << 20;

// Whether every byte the transfer reads lies inside the file: the headers, the masks and the
// colour table after the file header, and the pixel data from bfOffBits. Which layouts the
// device draws is the device's own business; a file it refuses is refused by the transfer.
bool FitsTheFile(const BYTE* file, DWORD size, dib::Layout& layout, DWORD& offBits) {
  if (!dib::ReadLayout(file + FileHeaderBytes, size - FileHeaderBytes, layout)) return false;
  if (layout.width <= 0 || layout.height == 0 || dib::Rows(layout) > 0x7FFFFFFFu) return false;
  if (FileHeaderBytes + dib::HeaderAndTableBytes(layout) > size) return false;
  offBits = dib::ReadU32(file + OffBitsOffset);
  if (offBits < FileHeaderBytes + layout.headerBytes || offBits > size) return false;
  uint64_t pixels = dib::PixelBytes(layout);
  // A compressed image without a size could not be bounded.
  return pixels > 0 && pixels <= size - offBits;
}

}  // namespace

bool ReadBitmapFile(const char* fileName, BitmapFile& result) {
  result = BitmapFile();
  HANDLE file = OpenFileForRead(fileName);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD size = GetFileLength(file);
  if (size == INVALID_FILE_SIZE || size < FileHeaderBytes + 4 || size > LargestFile) {
    CloseFile(file);
    return false;
  }
  BYTE* bytes = new (std::nothrow) BYTE[size];
  if (bytes == NULL) {
    CloseFile(file);
    return false;
  }
  DWORD read = ReadFileBytes(file, bytes, size);
  CloseFile(file);
  dib::Layout layout;
  DWORD offBits = 0;
  if (read != size || !FitsTheFile(bytes, size, layout, offBits)) {
    delete[] bytes;
    return false;
  }
  result.bytes = bytes;
  result.info = reinterpret_cast<const BITMAPINFO*>(bytes + FileHeaderBytes);
  result.rows = bytes + offBits;
  result.width = layout.width;
  result.height = (int)dib::Rows(layout);
  return true;
}

void FreeBitmapFile(BitmapFile& file) {
  delete[] file.bytes;
  file = BitmapFile();
}

// Refuses, with the file closed and no surface left, every file whose headers or pixel data
// do not fit in it and every file the transfer does not draw.
IDirectDrawSurface7* LoadBitmapSurface(const char* fileName) {
  BitmapFile file;
  if (!ReadBitmapFile(fileName, file)) return NULL;
  IDirectDrawSurface7* surface = CreateOffscreenSurface(file.width, file.height);
  if (surface == NULL) {
    FreeBitmapFile(file);
    return NULL;
  }
  SetSurfaceColorKey(surface);
  HDC dc;
  if (surface->GetDC(&dc) == 0) {
    int lines = StretchDIBits(dc, 0, 0, file.width, file.height, 0, 0, file.width, file.height, file.rows,
                              file.info, DIB_RGB_COLORS, SRCCOPY);
    surface->ReleaseDC(dc);
    if (lines == 0) {
      surface->Release();
      surface = NULL;
    }
  }
  FreeBitmapFile(file);
  return surface;
}

// The core header stores the two as 16-bit fields.
bool GetBitmapSize(int& width, int& height, const char* fileName) {
  HANDLE file = OpenFileForRead(fileName);
  if (file == INVALID_HANDLE_VALUE) return false;
  // A file too short for the two fields gives zeros for what it lacks.
  BYTE header[26];
  memset(header, 0, sizeof header);
  ReadFileBytes(file, header, sizeof header);
  CloseFile(file);
  if (dib::ReadU32(header + FileHeaderBytes) == dib::CoreHeaderBytes) {
    width = (int)dib::ReadU16(header + 18);
    height = (int)dib::ReadU16(header + 20);
  } else {
    width = (int)dib::ReadU32(header + 18);
    height = (int)dib::ReadU32(header + 22);
  }
  return true;
}
