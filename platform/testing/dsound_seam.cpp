#include "testing/dsound_seam.h"

#include "dsound/mixer.h"

int TestSoundRate() { return MixerRate; }

void TestDriveSoundMix() { MixerDriveByTests(true); }

void TestStopDrivingSoundMix() { MixerDriveByTests(false); }

std::vector<float> TestMixSound(int frames) {
  std::vector<float> out(2 * (size_t)frames);
  MixerPull(out.data(), frames);
  return out;
}

bool TestSoundHasDevice() { return MixerHasDevice(); }

unsigned long long TestSoundFramesResampled() { return MixerResampledFrames(); }
