// An example's set-up and one sound, for the browser tests of the audio output and of the
// fatal-error box. It writes "tone.wav" (a 441 Hz sine at half the full level, 16-bit
// mono at 22,050 Hz, half a second), loads its picture "data\star.bmp" (FatalError
// "LoadBitmapSurface" when it is missing) and the tone (the framework's own FatalError when
// it cannot be read), plays the tone once and ends a little after it has ended.
#include <math.h>
#include <stdint.h>
#include <stdio.h>

#include "app/app.h"
#include "sound/sound.h"
#include "tests/web/programs/program_window.h"
#include "video/video.h"

namespace {

const int Rate = 22050;
const int Frames = Rate / 2;
const double Level = 16384;

void Put16(FILE* f, unsigned v) { fputc((int)(v & 255), f), fputc((int)(v >> 8 & 255), f); }
void Put32(FILE* f, unsigned v) { Put16(f, v & 0xFFFF), Put16(f, v >> 16); }

void WriteTone(const char* path) {
  FILE* f = fopen(path, "wb");
  if (f == NULL) return;  // the load below says so
  fwrite("RIFF", 1, 4, f);
  Put32(f, 36 + Frames * 2);
  fwrite("WAVEfmt ", 1, 8, f);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, Rate);
  Put32(f, Rate * 2);
  Put16(f, 2);
  Put16(f, 16);
  fwrite("data", 1, 4, f);
  Put32(f, Frames * 2);
  for (int i = 0; i < Frames; i++) Put16(f, (unsigned)(int16_t)lround(Level * sin(2 * M_PI * 441.0 * i / Rate)));
  fclose(f);
}

bool SetUp() {
  ScreenWidth = 800;
  ScreenHeight = 600;
  ScreenBits = 16;
  if (!OpenProgramWindow("tone", WindowProc, 0)) return false;
  if (!InitDirectSound(MainWindow)) {
    FatalError(MainWindow, "InitDirectSound");
    return false;
  }
  return InitDirectDraw(MainWindow, ScreenBits);
}

// Frames until the window goes; false when it went (a FatalError, a close).
bool RunFrames(int count) {
  for (int i = 0; i < count; i++) {
    if (PeekOneMessage()) return false;
    FillRectangle(0, 0, ScreenWidth, ScreenHeight, MakeColor(0, 0, 40));
    PresentFrame();
  }
  return true;
}

// Takes the messages left until the quit message (the window's teardown posts it).
void Drain() {
  while (!PeekOneMessage()) {
  }
}

}  // namespace

int main() {
  if (!SetUp()) return 1;
  WriteTone("tone.wav");
  IDirectDrawSurface7* picture = LoadBitmapSurface("data\\star.bmp");
  if (picture == NULL) {
    FatalError(MainWindow, "LoadBitmapSurface");
    Drain();
    return 2;
  }
  int slot = LoadSound("tone.wav");
  if (slot < 0) {
    Drain();
    return 3;
  }
  printf("tone: playing\n");
  fflush(stdout);
  PlaySlotOnce(0, 0, slot);
  while (IsSlotPlaying(slot))
    if (!RunFrames(1)) return 4;
  printf("tone: ended\n");
  fflush(stdout);
  RunFrames(30);
  picture->Release();
  DestroyWindow(MainWindow);
  Drain();
  return 0;
}
