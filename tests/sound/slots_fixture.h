// The sound system set up with the mix driven by the test, and message boxes recorded.
#pragma once

#include <string>

#include "sound/sound.h"
#include "sound/wave_file.h"
#include "testing/seam.h"
#include "wave_files.h"

inline HWND TestWindow() {
  static int window;
  return reinterpret_cast<HWND>(&window);
}

// "Программа прервана\nОшибка в <step>" in code page 1251.
inline std::string FatalMessage(const std::string& step) {
  return "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xEF\xF0\xE5\xF0\xE2\xE0\xED\xE0\n\xCE\xF8\xE8\xE1\xEA\xE0 \xE2 " + step;
}

// 16-bit samples 0, 1, 2 ...: sample k comes out of the mix as k / 32768.
inline std::vector<BYTE> Ramp16(int frames, int start = 0) {
  std::vector<BYTE> bytes(2 * (size_t)frames);
  for (int i = 0; i < frames; i++) {
    bytes[2 * i] = (BYTE)((start + i) & 0xFF);
    bytes[2 * i + 1] = (BYTE)((unsigned)(start + i) >> 8);
  }
  return bytes;
}

inline float RampValue(int k) { return (float)k / 32768.0f; }

// What the sound system and the seam keep between tests of one program: no sound system, no
// slots counted, no injected failures, no recorded calls or boxes, the mix the output's own.
inline void ResetSoundSystem() {
  ReleaseDirectSound();
  SoundCount = 0;
  TestClearFailures();
  TestRecordCalls();
  TestRecordMessageBoxes();
  TestStopDrivingSoundMix();
}

// Tests of the set-up itself: each starts and ends without a sound system.
class SoundSystemTest : public testing::Test {
 protected:
  void SetUp() override { ResetSoundSystem(); }
  void TearDown() override { ResetSoundSystem(); }
};

class SlotsTest : public WaveFilesTest {
 protected:
  void SetUp() override {
    WaveFilesTest::SetUp();
    ResetSoundSystem();
    ASSERT_TRUE(InitDirectSound(TestWindow()));
    TestDriveSoundMix();
  }
  void TearDown() override {
    ResetSoundSystem();
    WaveFilesTest::TearDown();
  }

  // A 16-bit mono sound at the output's rate, so the mix gives its samples back unchanged.
  std::string RampFile(const std::string& name, int frames, int start = 0) {
    return Write(name, WaveBytes(16, 1, (DWORD)TestSoundRate(), Ramp16(frames, start)));
  }
};
