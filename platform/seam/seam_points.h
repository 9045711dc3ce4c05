// Where the layer lets a test look in or take over: the one list of the test seam's points,
// called by the services and the pixel kernels. The shipped program links the production side
// (no_seam.cpp), where every point is a no-op; test programs link platform/testing/ instead,
// which implements them. Nothing of the tests' side is in the program, and each point costs
// it one call that returns at once (the pixel-code limit one read, as the kernels' own flag).
// Plain types only, so that every layer may call them.
#pragma once

#include <stdint.h>

// A layer call by name: logged while a test records calls; true when a test made it fail,
// the result to return then in *result (NULL for calls that are only logged).
bool SeamCallFails(const char* call, int32_t* result);

// The millisecond clocks: true while a test sets the time, which is then in *now (a read of
// it; with now NULL, only the question).
bool SeamClock(uint32_t* now);
// A sleep: true while a test sets the time, which the sleep then moves on by that long.
bool SeamSleep(uint32_t milliseconds);

// A key's held state: 1 held or 0 released as a test forces it, -1 for the host's own. The
// query is logged while a test records them.
int SeamKeyState(int virtualKey);

// A message box: true when a test takes it (recorded, not shown). Texts in code page 1251.
bool SeamMessageBox(const void* owner, const char* text, const char* caption, unsigned type, bool ownerVisible);

// Called as each PeekMessageA begins, before it takes the host's events.
void SeamPeekBegins();
// How long, at most, an empty PeekMessageA waits while no window is active: the layer's own
// bound (milliseconds), or a test's.
uint32_t SeamIdleWaitBound(uint32_t bound);

// Called on each turn of a message box shown in a window (host window number), once it is drawn
// and before the box takes the host's events.
void SeamMessageBoxTurn(unsigned hostWindow, int turn);

// The sound service's mix, for a test to drive: given when the service's output first opens,
// NULL when the service stops.
struct SeamMixer {
  void (*mix)(float* out, int frames);      // mixes as the output would: left, right, ...
  // True: the output (device or silent clock) leaves the mix alone and only `mix` advances
  // it; false gives it back, a silent output counting its time from then on.
  void (*driveByTest)(bool driven);
  bool (*hasDevice)();                      // an audio device pulls the mix
  unsigned long long (*framesResampled)();  // output frames the buffers' converters made
};
void SeamMixerOpened(const SeamMixer* mixer);

// The widest code the pixel kernels may use: 0 plain, 1 up to SSSE3, 2 AVX2 as well.
extern int SeamPixelCodeLimit;
