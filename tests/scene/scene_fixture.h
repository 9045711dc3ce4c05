// A scene at 800 by 600 by 16 bits, with the clock advancing 1 ms a read so that the frame's
// busy wait ends at once.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/testing/seam.h"
#include "scene/scene.h"
#include "video/video.h"
#include "win32/key_state_source.h"

// Holds or releases a key for GetAsyncKeyState.
inline void HoldKey(int virtualKey, bool held) {
  TheKeyStateSource.forced[virtualKey] = held ? KEY_HELD : KEY_RELEASED;
}

class SceneTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, chdir(GAME_SOURCE_DIR));  // the sheets are read from data/
    TestSetClock(1000, 1);
    for (int key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) HoldKey(key, false);
    ScreenWidth = 800;
    ScreenHeight = 600;
    AppActive = 1;
    ASSERT_TRUE(InitDirectDraw(MainWindow, 16));
    InitGame();
  }
  void TearDown() override { ReleaseDirectDraw(); }
};
