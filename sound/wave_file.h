// Read access to the samples of a wave file: the whole file is mapped read-only and used in
// place. The format and the samples are found by walking the file's RIFF chunks; a file
// without both a format chunk and a data chunk is read as the canonical 44-byte layout.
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
  // The format record: in the file where it is a plain record followed by more of the file
  // (its cbSize is then not part of it); else the reader's own copy, where an extensible
  // record whose samples are plain PCM reads as PCM.
  WAVEFORMATEX* GetFormat();

  const BYTE* pView;      // the whole file; empty while closed
  WAVEFORMATEX* pFormat;  // the format record; empty while closed
  DWORD Position;         // read position from the start of the file
  DWORD DataSize;         // the sample bytes from DataStart on
  DWORD DataStart;        // where the samples start: 44 in the canonical layout

 private:
  WAVEFORMATEX Copy;
};
