// A device object ready for buffers, with the mix driven by the test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "both/sound_device.h"
#include "platform.h"
#include "testing/seam.h"

// A window handle for the calls that only keep it.
inline HWND TestWindow() {
  static int window;
  return reinterpret_cast<HWND>(&window);
}

class SoundTest : public SoundDevice {
 protected:
  void SetUp() override {
    TestClearFailures();  // failures set by an earlier test of the same process
    SoundDevice::SetUp();
    TestDriveSoundMix();
  }
  void TearDown() override {
    SoundDevice::TearDown();
    TestStopDrivingSoundMix();
    TestClearFailures();
  }
  // Mixes one frame at a time until the buffer stops; the frames it played (at most `limit`).
  static int FramesUntilStopped(LPDIRECTSOUNDBUFFER buffer, int limit) {
    int frames = 0;
    while (Playing(buffer) && frames < limit) {
      TestMixSound(1);
      frames++;
    }
    return frames;
  }

};
