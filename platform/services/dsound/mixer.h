// The mix of every playing buffer into stereo float frames at MixerRate. An audio device
// pulls it on the host's audio thread; without a device the elapsed time of the tick clock
// advances it whenever the service is called; tests may pull it themselves (the seam's
// SeamMixer, given when the output opens).
#pragma once

struct DsoundDevice;
struct DsoundState;

const int MixerRate = 44100;

// The first device object opens the output, the last one closes it.
void MixerAttach();
void MixerDetach();

// While one lives, buffer state and the table of buffers may be read and changed; a
// clock-driven mix has caught up.
struct MixerSection {
  MixerSection();
  ~MixerSection();
  MixerSection(const MixerSection&) = delete;
  MixerSection& operator=(const MixerSection&) = delete;

 private:
  DsoundState& dsound_;
};

// Inside a section: the device object is going, its buffers stop and are never mixed again.
void MixerForget(DsoundDevice* device);
