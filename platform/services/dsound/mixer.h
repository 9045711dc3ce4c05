// The mix of every playing buffer into stereo float frames at MixerRate. An audio device
// pulls it on SDL's audio thread; without a device the elapsed time of the tick clock
// advances it whenever the service is called; tests may pull it themselves.
#pragma once

struct DsoundBuffer;
struct DsoundDevice;

const int MixerRate = 44100;

// The first device object opens the output, the last one closes it.
void MixerAttach();
void MixerDetach();

// While one lives, buffer state may be read and changed; a clock-driven mix has caught up.
struct MixerSection {
  MixerSection();
  ~MixerSection();
  MixerSection(const MixerSection&) = delete;
  MixerSection& operator=(const MixerSection&) = delete;
};

// Inside a section: the buffers that the mix reads.
void MixerAdd(DsoundBuffer* buffer);
void MixerRemove(DsoundBuffer* buffer);
// The device object is going: its buffers stop and are never mixed again.
void MixerForget(DsoundDevice* device);

// For the test seam: the output stops advancing by itself and tests pull frames instead;
// given back, a silent output counts its time from then on.
void MixerDriveByTests(bool driven);
void MixerPull(float* out, int frames);
bool MixerHasDevice();
// Output frames the buffers' converters have made since the program started.
unsigned long long MixerResampledFrames();
