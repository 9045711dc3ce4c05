// Fuzz entries of the file readers: bitmap files, palette files, wave files.
#include <string.h>

#include <vector>

#include "fuzz/entry/fuzz_entry.h"
#include "fuzz/entry/fuzz_support.h"
#include "sound/sound.h"
#include "sound/wave_file.h"
#include "testing/seam.h"

namespace {

uint32_t LittleEndian(const uint8_t* data, size_t size, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; i++)
    if (at + i < size) v |= (uint32_t)data[at + i] << (8 * i);
  return v;
}

const char* const InputFile = "input.bin";

// The image's width and height as a surface has them: the core header's 16-bit fields, or
// the larger headers' 32-bit ones with the height's sign dropped.
void SheetSize(const uint8_t* data, size_t size, uint32_t& width, uint32_t& height) {
  bool core = LittleEndian(data, size, 14, 4) == 12;
  width = LittleEndian(data, size, 18, core ? 2 : 4);
  uint32_t h = LittleEndian(data, size, core ? 20 : 22, core ? 2 : 4);
  height = core || (int32_t)h > 0 ? h : 0u - h;
}

// Where a palette file's colour table lies (from the start of the file), how many entries it
// has and how long each is.
void PaletteTable(const uint8_t* data, size_t size, size_t& at, uint32_t& entries, uint32_t& entryBytes) {
  uint32_t header = LittleEndian(data, size, 14, 4);
  bool readable = size >= 18 && (header == 12 || header >= 16) && header <= 124 && 14 + (size_t)header <= size;
  if (!readable) {
    at = 54, entries = 256, entryBytes = 4;
    return;
  }
  if (header == 12) {
    uint32_t depth = LittleEndian(data, size, 24, 2);
    at = 26, entryBytes = 3;
    entries = depth <= 8 ? 1u << depth : 0;
  } else {
    uint32_t depth = header >= 16 ? LittleEndian(data, size, 28, 2) : 0;
    uint32_t used = header >= 36 ? LittleEndian(data, size, 46, 4) : 0;
    bool masks = header == 40 && LittleEndian(data, size, 30, 4) == 3;
    at = 14 + header + (masks ? 12 : 0), entryBytes = 4;
    entries = used;
    if (depth <= 8 && (used == 0 || used > (1u << depth))) entries = 1u << depth;
  }
  if (entries > 256) entries = 256;
}

// A device of our own keeps the output open through the fatal errors' releases, so each
// input does not pay for opening it again.
LPDIRECTSOUND SoundKeeper = NULL;

void ReleaseSoundKeeper() {
  if (SoundKeeper == NULL) return;
  SoundKeeper->Release();
  SoundKeeper = NULL;
}

}  // namespace

// The bitmap as a sheet on each depth, drawn once; a surface is only made for a file whose
// header it matches. A picture of more than 4 million pixels is only measured: a compressed
// file of a few kilobytes can declare 90 million, which take the sanitized loader 15 s at
// the three depths, all of them in the same few paths. One of more than 65,536 pixels loads
// on one depth, picked by the input's length, so that every depth still sees large pictures
// while the decoding of their pixels does not take most of the run.
int FuzzBitmapLoad(const uint8_t* data, size_t size) {
  uint32_t declaredWidth, declaredHeight;
  SheetSize(data, size, declaredWidth, declaredHeight);
  if ((uint64_t)declaredWidth * declaredHeight > ((uint64_t)1 << 22)) return FuzzBitmapSize(data, size);
  WriteScratchFile(InputFile, data, size);
  const int depths[3] = {8, 16, 32};
  const bool large = (uint64_t)declaredWidth * declaredHeight > ((uint64_t)1 << 16);
  for (int bits : depths) {
    if (large && bits != depths[size % 3]) continue;
    if (!StartFuzzDisplay(64, 48, bits)) return 1;
    IDirectDrawSurface7* sheet = LoadBitmapSurface(InputFile);
    if (sheet != NULL) {
      DDSURFACEDESC2 desc;
      memset(&desc, 0, sizeof desc);
      desc.dwSize = sizeof desc;
      if (sheet->GetSurfaceDesc(&desc) != DD_OK) return 2;
      uint32_t width, height;
      SheetSize(data, size, width, height);
      if (desc.dwWidth != width || desc.dwHeight != height) return 3;
      PutSprite(0, 0, 0, 0, (int)desc.dwWidth, (int)desc.dwHeight, sheet);
      ReadPixel(0, 0);
      sheet->Release();
    }
    StopFuzzDisplay();
  }
  return 0;
}

// Width and height as stored (the core header's as 16-bit fields); what a short file lacks
// reads as zero.
int FuzzBitmapSize(const uint8_t* data, size_t size) {
  WriteScratchFile(InputFile, data, size);
  int width = 12345, height = 54321;
  if (!GetBitmapSize(width, height, InputFile)) return 1;
  bool core = LittleEndian(data, size, 14, 4) == 12;
  if ((uint32_t)width != LittleEndian(data, size, 18, core ? 2 : 4) ||
      (uint32_t)height != LittleEndian(data, size, core ? 20 : 22, core ? 2 : 4))
    return 2;
  return 0;
}

// The palette takes the file's colour table (black past its entries and where the file
// ends), then colours and a 24-bit sheet are converted through it.
int FuzzPalette(const uint8_t* data, size_t size) {
  static bool sheetWritten = false;
  if (!sheetWritten) {
    std::vector<uint8_t> sheet = PatternBitmap(19, 7, 24);
    WriteScratchFile("sheet24.bmp", sheet.data(), sheet.size());
    sheetWritten = true;
  }
  WriteScratchFile(InputFile, data, size);
  if (!StartFuzzDisplay(32, 24, 8)) return 1;
  pPalette = CreateDirectDrawPalette(pDirectDraw, InputFile);
  if (pPalette == NULL) return 2;
  size_t at;
  uint32_t entries, entryBytes;
  PaletteTable(data, size, at, entries, entryBytes);
  for (uint32_t i = 0; i < 256; i++) {
    const PALETTEENTRY& e = PaletteEntries[i];
    size_t entry = at + (size_t)i * entryBytes;
    bool held = i < entries;
    if (e.peBlue != (held ? LittleEndian(data, size, entry, 1) : 0) ||
        e.peGreen != (held ? LittleEndian(data, size, entry + 1, 1) : 0) ||
        e.peRed != (held ? LittleEndian(data, size, entry + 2, 1) : 0) || e.peFlags != 0) {
      StopFuzzDisplay();
      return 3;
    }
  }
  pPrimary->SetPalette(pPalette);
  if (MakeColor(255, 0, 255) > 255 || MakeColor(size > 0 ? data[0] : 0, 7, 200) > 255) return 4;
  IDirectDrawSurface7* sheet = LoadBitmapSurface("sheet24.bmp");
  if (sheet == NULL) return 5;
  PutSprite(3, 2, 0, 0, 19, 7, sheet);
  sheet->Release();
  StopFuzzDisplay();
  return 0;
}

// A format chunk of 16 bytes at 12 and the data chunk's header at 36.
bool CanonicalLayout(const uint8_t* file, size_t size) {
  return size >= 44 && memcmp(file + 12, "fmt ", 4) == 0 && LittleEndian(file, size, 16, 4) == 16 &&
         memcmp(file + 36, "data", 4) == 0;
}

// The first 16 bytes are eight steps (what, how much), the rest is the wave file. Every Read
// is checked byte for byte against the file: samples, then silence, and nothing past the count.
int FuzzWaveFile(const uint8_t* data, size_t size) {
  const size_t steps = 16;
  if (size < steps) return 0;
  const uint8_t* file = data + steps;
  size_t fileSize = size - steps;
  WriteScratchFile(InputFile, file, fileSize);
  WaveFile wave;
  bool open = wave.Open(InputFile) == 1;
  if (open != (fileSize >= 44)) return 1;
  for (size_t s = 0; s < steps; s += 2) {
    uint8_t what = data[s], much = data[s + 1];
    if (open) {
      // The samples lie inside the file; in the canonical layout they are those from 44.
      if (wave.GetFormat() == NULL || (uint64_t)wave.DataStart + wave.DataSize > fileSize) return 2;
      if (CanonicalLayout(file, fileSize)) {
        uint32_t declared = LittleEndian(file, fileSize, 40, 4);
        uint32_t expected = declared < fileSize - 44 ? declared : (uint32_t)(fileSize - 44);
        if (wave.DataStart != 44 || wave.GetDataSize() != expected ||
            reinterpret_cast<const uint8_t*>(wave.GetFormat()) != wave.pView + 20)
          return 2;
      }
      if (wave.Position < wave.DataStart || wave.Position > wave.DataStart + wave.DataSize) return 3;
    } else if (wave.GetDataSize() != 0 || wave.GetFormat() != NULL) {
      return 4;
    }
    switch (what & 3) {
      case 0:
      case 1: {
        DWORD remaining = open ? wave.DataStart + wave.DataSize - wave.Position : 0;
        long long wanted = (what & 3) == 0 ? (long long)much << ((what >> 2) % 13) : (long long)remaining + much - 128;
        DWORD count = wanted < 0 ? 0 : (DWORD)wanted;
        const size_t guard = 16;
        std::vector<uint8_t> into(count + guard, 0xA5);
        DWORD from = wave.Position;
        DWORD got = wave.Read(into.data(), count);
        DWORD taken = count < remaining ? count : remaining;
        if (got != taken) return 5;
        if (got > 0 && memcmp(into.data(), file + from, got) != 0) return 6;
        uint8_t silence = open && wave.GetFormat()->wBitsPerSample == 8 ? 0x80 : 0x00;
        bool filled = open && remaining > 0;  // a Read at the end leaves the destination alone
        for (size_t i = got; i < count; i++)
          if (into[i] != (filled ? silence : 0xA5)) return 7;
        for (size_t i = count; i < count + guard; i++)
          if (into[i] != 0xA5) return 8;
        if (open && wave.Position != from + got) return 9;
        break;
      }
      case 2: wave.Rewind(); break;
      default:
        if (much & 1)
          wave.Close(), open = false;
        else
          open = wave.Open(InputFile) == 1;
        break;
    }
  }
  return 0;
}

// The first 16 bytes are how the sound is played (frequency, pan, volume, flags, frames to
// mix), the rest is the wave file, loaded into a slot as game code does. A file the sound
// device refuses ends in the fatal error of its step; a loaded one plays and is mixed, and
// every mixed sample stays within full scale.
int FuzzSoundLoad(const uint8_t* data, size_t size) {
  const size_t steps = 16;
  if (size < steps) return 0;
  WriteScratchFile(InputFile, data + steps, size - steps);
  static int window;  // the sound device asks for a window handle; nothing is drawn
  if (SoundKeeper == NULL) {
    if (DirectSoundCreate(NULL, &SoundKeeper, NULL) != DS_OK) return 1;
    TestReleaseAtPlatformEnd(ReleaseSoundKeeper);  // tests end the platform after each test
  }
  if (pDirectSound == NULL) {
    if (!InitDirectSound(reinterpret_cast<HWND>(&window))) return 1;
    TestDriveSoundMix();
  }
  size_t boxes = TestMessageBoxes().size();
  int slot = data[0] % 3;
  bool loaded = LoadSoundToSlot(slot, InputFile);
  if (loaded != (TestMessageBoxes().size() == boxes)) return 2;  // a failure is reported, a load is not
  if (!loaded) return pDirectSound == NULL ? 0 : 3;                // the fatal error released the sound
  SetSlotFrequency(slot, LittleEndian(data, size, 1, 4) % 200000);
  PlaySlot((LONG)LittleEndian(data, size, 5, 4) % 20000, -(LONG)(LittleEndian(data, size, 9, 2) % 10001),
           data[11] & 1, slot);
  int frames = 1 + (int)(LittleEndian(data, size, 12, 2) % 4096);
  std::vector<float> mixed = TestMixSound(frames);
  for (float sample : mixed)
    if (!(sample >= -1.0f && sample <= 1.0f)) return 4;
  IsSlotPlaying(slot);
  if (data[14] & 1) StopSlot(slot);
  return 0;
}
