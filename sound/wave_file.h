// Read access to the samples of a wave file with the canonical 44-byte header: the whole
// file is mapped read-only and used in place.
#pragma once

#include "platform.h"

class WaveFile {
 public:
  WaveFile();
  ~WaveFile();
  WaveFile(const WaveFile&) = delete;
  WaveFile& operator=(const WaveFile&) = delete;

  int Open(const char* path);  // 1 on success, 0 on failure (the reader is then closed)
  void Close();
  void Rewind();
  // Copies up to `count` sample bytes and fills the rest of `count` with silence; returns
  // the bytes taken from the file.
  DWORD Read(void* destination, DWORD count);
  DWORD GetDataSize();
  WAVEFORMATEX* GetFormat();  // points into the file; its cbSize is not part of it

  const BYTE* pView;      // the whole file; empty while closed
  WAVEFORMATEX* pFormat;  // pView + 20; empty while closed
  DWORD Position;         // read position from the start of the file; 44 is the first sample
  DWORD DataSize;         // the sample bytes from offset 44
};
