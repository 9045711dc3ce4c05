#include "sound/wave_file.h"

#include <string.h>

namespace {

const DWORD HeaderBytes = 44;
const DWORD FormatOffset = 20;
const DWORD DataSizeOffset = 40;

}  // namespace

WaveFile::WaveFile() : pView(NULL), pFormat(NULL), Position(0), DataSize(0) {}

WaveFile::~WaveFile() { Close(); }

// A file shorter than its header is refused, and a data size that runs past the end of
// the file is cut to what the file holds, so nothing is ever read outside the view.
int WaveFile::Open(const char* path) {
  Close();
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
  if (file == INVALID_HANDLE_VALUE) return 0;
  DWORD fileSize = GetFileSize(file, NULL);
  if (fileSize == INVALID_FILE_SIZE || fileSize < HeaderBytes) {
    CloseHandle(file);
    return 0;
  }
  HANDLE mapping = CreateFileMappingA(file, NULL, PAGE_READONLY, 0, fileSize, NULL);
  CloseHandle(file);
  if (mapping == NULL) return 0;
  pView = static_cast<const BYTE*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0));
  CloseHandle(mapping);
  if (pView == NULL) return 0;
  pFormat = reinterpret_cast<WAVEFORMATEX*>(const_cast<BYTE*>(pView) + FormatOffset);
  Position = HeaderBytes;
  memcpy(&DataSize, pView + DataSizeOffset, sizeof DataSize);
  if (DataSize > fileSize - HeaderBytes) DataSize = fileSize - HeaderBytes;
  return 1;
}

void WaveFile::Close() {
  if (pView != NULL) {
    UnmapViewOfFile(pView);
    pView = NULL;
  }
  pFormat = NULL;
  DataSize = 0;
  Position = 0;
}

void WaveFile::Rewind() {
  if (pView != NULL) Position = HeaderBytes;
}

DWORD WaveFile::Read(void* destination, DWORD count) {
  if (pView == NULL) return 0;
  DWORD end = HeaderBytes + DataSize;
  if (Position == end || count == 0) return 0;
  DWORD remainder = end - Position;
  if (count <= remainder) {
    memcpy(destination, pView + Position, count);
    Position += count;
    return count;
  }
  memcpy(destination, pView + Position, remainder);
  BYTE silence = pFormat->wBitsPerSample == 8 ? 0x80 : 0x00;
  memset(static_cast<BYTE*>(destination) + remainder, silence, count - remainder);
  Position = end;
  return remainder;
}

DWORD WaveFile::GetDataSize() { return pView != NULL ? DataSize : 0; }

WAVEFORMATEX* WaveFile::GetFormat() { return pFormat; }
