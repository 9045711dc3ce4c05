/*
 * Lets a test pull the sound mix itself. The wish to drive is kept apart from the mixer pointer,
 * so it can be made before the service runs and is applied when the mixer opens.
 */
#include "testing/dsound_seam.h"

#include "dsound/mixer.h"
#include "seam_points.h"
#include "testing/seam_reset.h"

namespace {

const SeamMixer* Mixer = nullptr;  // the sound service's, while it runs
bool Driven = false;               // asked for by the test, also before the service runs

}  // namespace

void SeamMixerOpened(const SeamMixer* mixer) {
  Mixer = mixer;
  if (Mixer && Driven) Mixer->driveByTest(true);
}

void ResetDsoundSeam() {
  if (Mixer && Driven) Mixer->driveByTest(false);
  Driven = false;
}

int TestSoundRate() { return MixerRate; }

void TestDriveSoundMix() {
  Driven = true;
  if (Mixer) Mixer->driveByTest(true);
}

void TestStopDrivingSoundMix() {
  Driven = false;
  if (Mixer) Mixer->driveByTest(false);
}

std::vector<float> TestMixSound(int frames) {
  // Two samples a frame: 100 frames give 200 floats, all zero when no mixer runs.
  std::vector<float> out(2 * (size_t)frames);
  if (Mixer) Mixer->mix(out.data(), frames);
  return out;
}

bool TestSoundHasDevice() { return Mixer && Mixer->hasDevice(); }

unsigned long long TestSoundFramesResampled() { return Mixer ? Mixer->framesResampled() : 0; }
