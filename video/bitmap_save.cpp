// A rectangle of a surface written as a bitmap file ("screen.bmp"). The headers, the colour
// table and the rows go through a buffer of 64 KB, written whenever it fills: one write for
// each field and table byte made an 8-bit picture cost over a thousand system calls, every
// frame while F12 is held. 16-bit rows are stored in the file format's
// 5-5-5 layout so that every reader shows their true colours. The file is written whole under
// a name of its own beside the target and only then renamed over it, so another program
// reading the target, or a second program writing it, never sees or leaves a part-written
// picture, and a failed write (a full disk, the file-size limit) leaves the old one in place.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "video/video.h"

namespace {

// Writes to the file through its buffer while every write so far was whole; ok tells whether
// all were, once Flush has written the rest.
struct FileWriter {
  HANDLE file;
  bool ok;
  std::vector<BYTE> pending;
  static const DWORD Capacity = 65536;

  void Flush() {
    if (!pending.empty()) ok = ok && WriteFileBytes(file, pending.data(), (DWORD)pending.size()) == pending.size();
    pending.clear();
  }
  void Bytes(const void* bytes, DWORD count) {
    const BYTE* from = static_cast<const BYTE*>(bytes);
    while (ok && count > 0) {
      DWORD room = Capacity - (DWORD)pending.size(), taken = count < room ? count : room;
      pending.insert(pending.end(), from, from + taken);
      from += taken, count -= taken;
      if (pending.size() == Capacity) Flush();
    }
  }
  void Word(WORD value) {
    BYTE bytes[2] = {(BYTE)value, (BYTE)(value >> 8)};
    Bytes(bytes, 2);
  }
  void Dword(DWORD value) {
    BYTE bytes[4] = {(BYTE)value, (BYTE)(value >> 8), (BYTE)(value >> 16), (BYTE)(value >> 24)};
    Bytes(bytes, 4);
  }
};

// A new file beside fileName, named after it, the process and a counter: two programs never
// share one, and a name already taken (a stale file, a planted link) is skipped, not opened.
HANDLE CreateFileBeside(const char* fileName, std::string& name) {
  for (int attempt = 0; attempt < 16; attempt++) {
    char suffix[40];
    snprintf(suffix, sizeof suffix, ".%lu-%d.tmp", (unsigned long)GetCurrentProcessId(), attempt);
    name = std::string(fileName) + suffix;
    HANDLE file = CreateNewFileForWrite(name.c_str());
    if (file != INVALID_HANDLE_VALUE) return file;
    if (GetLastFileError() != ERROR_FILE_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}

void Convert565To555(const BYTE* from, BYTE* to, int pixels) {
  for (int i = 0; i < pixels; i++) {
    WORD p = (WORD)(from[2 * i] | from[2 * i + 1] << 8);
    WORD q = (WORD)((p >> 11) << 10 | ((p >> 6) & 31) << 5 | (p & 31));
    to[2 * i] = (BYTE)q;
    to[2 * i + 1] = (BYTE)(q >> 8);
  }
}

// Cuts the rectangle to the surface and gives its bits per pixel; false when nothing of it
// lies there.
bool ClipToSurface(IDirectDrawSurface7* surface, int& x, int& y, int& width, int& height, int& bits) {
  DDSURFACEDESC2 desc;
  memset(&desc, 0, sizeof desc);
  desc.dwSize = sizeof desc;
  if (surface == NULL || surface->GetSurfaceDesc(&desc) != 0) return false;
  bits = (int)desc.ddpfPixelFormat.dwRGBBitCount;
  long long left = x > 0 ? x : 0, top = y > 0 ? y : 0;
  long long right = (long long)x + width, bottom = (long long)y + height;
  if (right > (long long)desc.dwWidth) right = desc.dwWidth;
  if (bottom > (long long)desc.dwHeight) bottom = desc.dwHeight;
  if (right <= left || bottom <= top) return false;
  x = (int)left, y = (int)top, width = (int)(right - left), height = (int)(bottom - top);
  return true;
}

// The headers, the colour table at 8 bits and the rows, bottom row first.
void WriteBitmap(FileWriter& out, int x, int y, int width, int height, int bits, IDirectDrawSurface7* surface) {
  int bytesPerPixel = bits == 8 ? 1 : bits == 16 ? 2 : 4;
  DWORD rowBytes = ((DWORD)width * bytesPerPixel + 3) & ~3u;
  DWORD offBits = bits == 8 ? 1078 : 54;
  out.Word(0x4D42);  // "BM"
  out.Dword(offBits + rowBytes * (DWORD)height);
  out.Word(0);
  out.Word(0);
  out.Dword(offBits);
  out.Dword(40);
  out.Dword((DWORD)width);
  out.Dword((DWORD)height);
  out.Word(1);
  out.Word((WORD)bits);
  out.Dword(0);
  out.Dword(rowBytes * (DWORD)height);
  out.Dword(0);
  out.Dword(0);
  out.Dword(0);
  out.Dword(0);
  if (bits == 8)
    for (int i = 0; i < 256; i++) {
      out.Bytes(&PaletteEntries[i].peBlue, 1);
      out.Bytes(&PaletteEntries[i].peGreen, 1);
      out.Bytes(&PaletteEntries[i].peRed, 1);
      out.Bytes(&PaletteEntries[i].peFlags, 1);
    }
  if (height <= 0) return;
  int pitch = 0, rows = 0;
  BYTE* pixels = NULL;
  if (GetSurfacePitch(surface, pitch, rows)) pixels = static_cast<BYTE*>(LockSurface(surface));
  std::vector<BYTE> row(rowBytes, 0);
  for (int r = y + height - 1; r >= y && out.ok; r--) {
    if (pixels != NULL) {
      const BYTE* from = pixels + (size_t)r * pitch + (size_t)x * bytesPerPixel;
      if (bits == 16)
        Convert565To555(from, row.data(), width);
      else
        memcpy(row.data(), from, (size_t)width * bytesPerPixel);
    }
    out.Bytes(row.data(), rowBytes);
  }
  if (pixels != NULL) UnlockSurface(surface);
}

}  // namespace

// Only the part of the rectangle that lies on the surface is written (the headers describe
// that part; an empty part gives a file of headers only). x counts pixels. When the surface
// cannot be locked, the rows are written as zeros so the file keeps the size it declares.
// The depth is the surface's own, which is ScreenBits for every surface of the display: a
// ScreenBits changed since set-up, or a surface of an earlier display, still gives a file
// whose header tells what its rows hold, and no row is read past the surface's own.
bool SaveScreenBitmap(int x, int y, int width, int height, IDirectDrawSurface7* surface, const char* fileName) {
  int bits = ScreenBits;
  if (!ClipToSurface(surface, x, y, width, height, bits)) width = height = 0;
  if (bits != 8 && bits != 16 && bits != 32 && height > 0) return false;  // no such surfaces are made
  if (fileName == NULL) return false;
  std::string temporary;
  FileWriter out = {CreateFileBeside(fileName, temporary), true, {}};
  if (out.file == INVALID_HANDLE_VALUE) return false;
  out.pending.reserve(FileWriter::Capacity);
  WriteBitmap(out, x, y, width, height, bits, surface);
  out.Flush();
  bool closed = CloseFile(out.file) != 0;
  if (out.ok && closed && MoveFileOver(temporary.c_str(), fileName)) return true;
  RemoveFile(temporary.c_str());
  return false;
}
