#include "sound/wave_file.h"

#include <string.h>

namespace {

const DWORD HeaderBytes = 44;  // the canonical layout: format at 20, data size at 40
const DWORD FormatOffset = 20;
const DWORD DataSizeOffset = 40;
const DWORD FormatBytes = 16;  // the record's fields before cbSize
const WORD FormatExtensible = 0xFFFE;
const DWORD ExtensibleBytes = 40;
const DWORD SubFormatOffset = 24;
// The subformat of extensible records whose samples are plain PCM.
const BYTE PcmSubFormat[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                               0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

DWORD ReadDword(const BYTE* p) { return (DWORD)p[0] | (DWORD)p[1] << 8 | (DWORD)p[2] << 16 | (DWORD)p[3] << 24; }

struct Chunks {
  DWORD format = 0, formatBytes = 0;  // where the format chunk's contents lie
  DWORD data = 0, dataBytes = 0;      // where the data chunk's contents lie, cut to the file
};

// The first "fmt " chunk of at least a plain record and the first "data" chunk after the
// 12-byte RIFF header; every other chunk (LIST, fact, ...) is skipped with its pad byte.
bool FindChunks(const BYTE* view, DWORD fileSize, Chunks& found) {
  unsigned long long at = 12;
  while (at + 8 <= fileSize && (found.format == 0 || found.data == 0)) {
    const BYTE* chunk = view + at;
    DWORD declared = ReadDword(chunk + 4);
    DWORD start = (DWORD)at + 8;
    DWORD held = declared < fileSize - start ? declared : fileSize - start;
    if (memcmp(chunk, "fmt ", 4) == 0 && found.format == 0 && held >= FormatBytes) {
      found.format = start;
      found.formatBytes = held;
    } else if (memcmp(chunk, "data", 4) == 0 && found.data == 0) {
      found.data = start;
      found.dataBytes = held;
    }
    at = (unsigned long long)start + declared + (declared & 1);
  }
  return found.format != 0 && found.data != 0;
}

}  // namespace

WaveFile::WaveFile() : pView(NULL), pFormat(NULL), Position(0), DataSize(0), DataStart(0), Copy() {}

WaveFile::~WaveFile() { Close(); }

// A file shorter than the canonical header is refused, and a data size that runs past the
// end of the file is cut to what the file holds, so nothing is ever read outside the view.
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
  Chunks chunks;
  if (!FindChunks(pView, fileSize, chunks)) {
    chunks.format = FormatOffset;
    chunks.formatBytes = FormatBytes;
    chunks.data = HeaderBytes;
    chunks.dataBytes = ReadDword(pView + DataSizeOffset);
    if (chunks.dataBytes > fileSize - HeaderBytes) chunks.dataBytes = fileSize - HeaderBytes;
  }
  const BYTE* record = pView + chunks.format;
  WORD tag = (WORD)(record[0] | record[1] << 8);
  bool pcmInside = tag == FormatExtensible && chunks.formatBytes >= ExtensibleBytes &&
                   memcmp(record + SubFormatOffset, PcmSubFormat, sizeof PcmSubFormat) == 0;
  // In place where the two bytes of cbSize still lie inside the file (the record is packed).
  if (!pcmInside && chunks.format + sizeof(WAVEFORMATEX) <= fileSize) {
    pFormat = reinterpret_cast<WAVEFORMATEX*>(const_cast<BYTE*>(record));
  } else {
    memset(&Copy, 0, sizeof Copy);
    memcpy(&Copy, record, FormatBytes);
    if (pcmInside) Copy.wFormatTag = WAVE_FORMAT_PCM;
    pFormat = &Copy;
  }
  DataStart = chunks.data;
  DataSize = chunks.dataBytes;
  Position = DataStart;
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
  DataStart = 0;
}

void WaveFile::Rewind() {
  if (pView != NULL) Position = DataStart;
}

DWORD WaveFile::Read(void* destination, DWORD count) {
  if (pView == NULL) return 0;
  DWORD end = DataStart + DataSize;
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
