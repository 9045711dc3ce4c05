// Entry code of the fuzz targets, shared by the fuzzers and the regression tests. Each entry
// takes one input, runs it through the system's own code and checks what it can of the
// outcome: 0 when nothing wrong was seen, otherwise a code that names the broken expectation.
// Memory faults are the sanitizers' to report.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

typedef int (*FuzzEntry)(const uint8_t* data, size_t size);

struct FuzzTarget {
  const char* name;
  FuzzEntry entry;
};

extern const FuzzTarget FuzzTargets[];
extern const int FuzzTargetCount;
const FuzzTarget* FindFuzzTarget(const std::string& name);

// Small valid inputs of a target, the seeds of its corpus; dataDir holds the demo's bitmaps.
std::vector<std::vector<uint8_t>> FuzzSeeds(const std::string& name, const std::string& dataDir);

// Readers.
int FuzzBitmapLoad(const uint8_t* data, size_t size);  // LoadBitmapSurface on 8, 16 and 32 bits
int FuzzBitmapSize(const uint8_t* data, size_t size);  // GetBitmapSize
int FuzzPalette(const uint8_t* data, size_t size);     // CreateDirectDrawPalette, then colours through it
int FuzzWaveFile(const uint8_t* data, size_t size);    // WaveFile::Open, Reads and Rewinds
int FuzzSoundLoad(const uint8_t* data, size_t size);   // LoadSoundToSlot, then played and mixed
int FuzzRecording(const uint8_t* data, size_t size);   // the replay's reader, and its writer on what it read
std::vector<uint8_t> RecordingSeed();
// Drawing paths with fuzzed rectangles and sizes.
int FuzzCopies(const uint8_t* data, size_t size);  // PutSprite, PutSpriteOn, PutImage, StretchImage
int FuzzFills(const uint8_t* data, size_t size);   // the ten fills and frames
int FuzzPixels(const uint8_t* data, size_t size);  // ReadPixel, SaveScreenBitmap
int FuzzBlits(const uint8_t* data, size_t size);   // the layer's Blt and BltFast
int FuzzText(const uint8_t* data, size_t size);    // PrintText at fuzzed places and heights
