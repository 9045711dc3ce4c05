// The picture toy run whole (WinMain) with a joystick through the seam, recorded, then
// replayed fast twice with no joystick attached and other keys held: both replays present the
// recorded run's frames (the frame logs are equal) and their F12 screenshot is the recorded
// one byte for byte.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app.h"
#include "examples/pictures/pictures.h"
#include "platform_entry.h"
#include "replay/recording_file.h"
#include "replay/replay.h"
#include "testing/seam.h"
#include "tests/support/real_joysticks.h"
#include "tests/support/run_win_main.h"

namespace {

int Stick = -1;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int RunToy(void (*turn)(int n)) {
  Toy = ToyState();
  pSheet = pBadge = pRamp = NULL;  // the layer's last stop released them
  int result = RunWinMain(turn);
  PlatformStop();  // as the program's entry does: the recording is finished
  return result;
}

// The player: the stick right and down, a button, the hat, the stick back; F12 for a few
// frames, then Esc.
void RecordedTurn(int n) {
  switch (n) {
    case 30: TestSetJoystickAxis(Stick, 0, 32767); break;
    case 60: TestSetJoystickAxis(Stick, 1, 20000); break;
    case 90: TestSetJoystickButton(Stick, 2, true); break;
    case 120: TestSetJoystickHat(Stick, 0, 2); break;
    case 150:
      TestSetJoystickAxis(Stick, 0, 0);
      TestSetJoystickButton(Stick, 2, false);
      break;
    case 180: TestSetKeyHeld(VK_F12, true); break;
    case 184: TestSetKeyHeld(VK_F12, false); break;
    case 200: TestSetKeyHeld(VK_ESCAPE, true); break;
  }
}

// Someone else at the keys during a replay.
void OtherTurn(int n) {
  TestSetKeyHeld(VK_LEFT, n % 3 == 0);
  TestSetKeyHeld(VK_ESCAPE, n == 20);
  TestSetKeyHeld(VK_F12, n % 7 == 0);
}

TEST(PicturesReplay, AJoystickSessionReplaysFrameForFrameWithoutTheJoystick) {
  SKIP_IF_A_REAL_JOYSTICK_IS_ATTACHED();
  char pattern[] = "/tmp/pictures-replay-XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(pattern));
  std::string dir = pattern;
  ASSERT_EQ(0, symlink(GAME_SOURCE_DIR "/examples/pictures/data", (dir + "/data").c_str()));
  ASSERT_EQ(0, chdir(dir.c_str()));

  TestSetClock(1000, 1);
  for (int key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_F12, VK_ESCAPE, (int)'1', (int)'2', (int)'3', (int)'4'}) TestSetKeyHeld(key, false);
  Stick = TestAttachJoystick(2, 4, 1, "Recorded pad");
  ASSERT_GE(Stick, 0);
  ReplaySettings recording;
  recording.record = dir + "/session.vrec";
  recording.frameLog = dir + "/session.frames";
  ReplayStartWith(recording);
  EXPECT_EQ(0, RunToy(RecordedTurn));
  TestDetachJoystick(Stick);
  ASSERT_EQ(0, rename("screen.bmp", "recorded.bmp")) << "F12 wrote no screenshot";
  // The header names the screen mode the toy set.
  std::string file = Contents(recording.record);
  RecordingReader reader;
  std::string error;
  ASSERT_TRUE(reader.Open((const uint8_t*)file.data(), file.size(), &error)) << error;
  EXPECT_EQ(800u, reader.Header().width);
  EXPECT_EQ(600u, reader.Header().height);
  EXPECT_EQ(16u, reader.Header().bits);
  std::string frames = Contents(recording.frameLog);
  ASSERT_GT(std::count(frames.begin(), frames.end(), '\n'), 150);
  // The joystick reached the game: the toy showed it, so the frames' pictures changed.
  EXPECT_EQ(1, JoystickPresent);

  for (int round = 1; round <= 2; round++) {
    SCOPED_TRACE("replay " + std::to_string(round));
    TestSetClock(500000 * round, 3);
    for (int key : {VK_F12, VK_ESCAPE}) TestSetKeyHeld(key, false);
    ReplaySettings replay;
    replay.replay = recording.record;
    replay.frameLog = dir + "/replay" + std::to_string(round) + ".frames";
    replay.fast = true;
    ReplayStartWith(replay);
    EXPECT_EQ(0, RunToy(OtherTurn));
    EXPECT_EQ(1, JoystickPresent) << "the recorded joystick was not found in the replay";
    EXPECT_EQ(frames, Contents(replay.frameLog));
    EXPECT_EQ(Contents("recorded.bmp"), Contents("screen.bmp"));
    remove("screen.bmp");
  }
  ASSERT_EQ(0, chdir(GAME_SOURCE_DIR));
  std::string cleanup = "rm -rf '" + dir + "'";
  EXPECT_EQ(0, system(cleanup.c_str()));
}

}  // namespace
