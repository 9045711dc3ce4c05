// The sound service's state: its device objects, its buffers and the mix's clock. Buffers are
// read by the audio thread: the table and their state change only inside a MixerSection.
#pragma once

#include <mutex>

#include "dsound/dsound_objects.h"
#include "shared/handle_table.h"

struct DsoundState {
  std::mutex lock;
  HandleTable<DsoundDevice, IDirectSound*> devices;
  HandleTable<DsoundBuffer, IDirectSoundBuffer*> buffers;  // mixed in the order they were made
  int users = 0;        // device objects that opened the output
  bool device = false;  // an audio device pulls the mix
  bool driven = false;  // a test pulls the mix
  // Without a device: the tick clock's time since the output opened, and the frames it
  // stands for that the buffers have been moved on by.
  DWORD lastTick = 0;
  unsigned long long elapsedMs = 0;
  unsigned long long framesMixed = 0;
  unsigned long long framesResampled = 0;  // output frames made by the converters
};

// The state, started at the first call that needs it; NULL while stopped.
DsoundState& Dsound();
DsoundState* DsoundIfStarted();
// Closes the output (the audio thread stops first) and releases every device and buffer.
void DsoundStop();
