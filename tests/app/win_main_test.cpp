// WinMain: the start-up order and its early returns, and the main loop's turns.
#include <gtest/gtest.h>

#include "input/joystick.h"
#include "platform_entry.h"
#include "scene/scene.h"
#include "shell_fixture.h"
#include "sound/sound.h"
#include "tests/support/real_joysticks.h"
#include "video/video.h"

namespace {

const std::vector<std::string> WindowCalls = {"RegisterClassA", "CreateWindowExA", "ShowWindow", "UpdateWindow",
                                              "ShowCursor",     "SetTimer",        "DestroyWindow", "KillTimer"};

class Shell : public testing::Test {
 protected:
  void SetUp() override {
    // The clock moves on with every read, so frame pacing ends at once and timers stay far.
    TestSetClock(0, 1);
    TestRecordCalls();
    TestRecordKeyQueries();
    TestRecordMessageBoxes();
    Seen = Observed{};
  }
  void TearDown() override { LeaveTemporaryDirectory(); }

  struct Observed {
    RECT rect;
    bool visible;
    DWORD style;
    HINSTANCE instance;
    int screenWidth;
    BYTE active;
    int mouseX[8];
    int mouseY;
    bool video;
    int escapeQueries[8];
    bool windowAtEnd;
  };
  static Observed Seen;
};

Shell::Observed Shell::Seen;

TEST_F(Shell, StartsUpInOrderAndEndsOnEscWithZero) {
  TestSetKeyHeld(VK_ESCAPE, true);
  EXPECT_EQ(RunWinMain([](int n) {
              if (n != 1) return;
              GetWindowRect(MainWindow, &Seen.rect);
              Seen.visible = IsWindowVisible(MainWindow);
              Seen.style = (DWORD)GetWindowLongA(MainWindow, GWL_STYLE);
              Seen.instance = (HINSTANCE)(ULONG_PTR)(ULONG)GetWindowLongA(MainWindow, GWL_HINSTANCE);
              Seen.screenWidth = ScreenWidth;
              Seen.active = AppActive;
            }),
            0);
  EXPECT_EQ(TestCallsAmong(WindowCalls), WindowCalls);
  // The window keeps the size the screen had when it was made, 1024 by 768.
  EXPECT_EQ(Seen.rect.left, 0);
  EXPECT_EQ(Seen.rect.top, 0);
  EXPECT_EQ(Seen.rect.right, 1024);
  EXPECT_EQ(Seen.rect.bottom, 768);
  EXPECT_TRUE(Seen.visible);
  EXPECT_EQ(Seen.style, (DWORD)(WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS));
  EXPECT_EQ(Seen.instance, (HINSTANCE)GetModuleHandleA(NULL));
  EXPECT_EQ(Seen.screenWidth, 800);
  EXPECT_EQ(ScreenHeight, 600);
  EXPECT_EQ(ScreenBits, 16);
  EXPECT_EQ(Seen.active, 1);
  EXPECT_EQ(TestKeyQueryCount(VK_ESCAPE), 1);  // one frame, then the window went
  EXPECT_FALSE(IsWindow(MainWindow));
  EXPECT_EQ(AppActive, 0);
  EXPECT_TRUE(TestMessageBoxes().empty());
}

struct EarlyReturn {
  const char* failing;
  size_t callsMade;  // how many of WindowCalls ran
};

inline std::ostream& operator<<(std::ostream& out, const EarlyReturn& c) { return out << c.failing << " fails"; }

class EarlyReturns : public Shell, public testing::WithParamInterface<EarlyReturn> {};

TEST_P(EarlyReturns, ReturnZeroAndShowNothing) {
  TestFailCall(GetParam().failing, 0);
  EXPECT_EQ(RunWinMain(NULL), 0);
  std::vector<std::string> expected(WindowCalls.begin(), WindowCalls.begin() + GetParam().callsMade);
  EXPECT_EQ(TestCallsAmong(WindowCalls), expected);
  EXPECT_EQ(MainWindow, nullptr);
  EXPECT_TRUE(TestMessageBoxes().empty());
  EXPECT_TRUE(TestKeyQueries().empty());
}

INSTANTIATE_TEST_SUITE_P(WindowSetUp, EarlyReturns,
                         testing::Values(EarlyReturn{"RegisterClassA", 1}, EarlyReturn{"CreateWindowExA", 2}),
                         [](const testing::TestParamInfo<EarlyReturn>& info) { return std::string(info.param.failing); });

// After the window: the joystick (when one is attached), sound, the display at 800 by 600 by
// 16, then the scene, all before the first frame.
class StartUp : public Shell, public testing::WithParamInterface<bool> {};

TEST_P(StartUp, SetsUpInputSoundAndVideoThenTheScene) {
  static struct {
    BYTE joystickPresent;
    bool input, sound, video;
    size_t stars;
    int shipX, shipY;
  } first;
  SKIP_IF_A_REAL_JOYSTICK_IS_ATTACHED();
  if (GetParam()) {
    ASSERT_GE(TestAttachJoystick(), 0);
  }
  TestSetKeyHeld(VK_ESCAPE, true);
  EXPECT_EQ(RunWinMain([](int n) {
              if (n != 1) return;
              first = {JoystickPresent, pDirectInput != NULL, pDirectSound != NULL, pDirectDraw != NULL,
                       StarList.size(), Ship.x, Ship.y};
            }),
            0);
  EXPECT_EQ(TestCallsAmong({"SetTimer", "DirectInputCreateEx", "DirectSoundCreate", "DirectDrawCreateEx"}),
            (std::vector<std::string>{"SetTimer", "DirectInputCreateEx", "DirectSoundCreate", "DirectDrawCreateEx"}));
  EXPECT_EQ(first.joystickPresent, GetParam() ? 1 : 0);
  EXPECT_TRUE(first.input);  // kept until the teardown, with or without a joystick
  EXPECT_TRUE(first.sound);
  EXPECT_TRUE(first.video);
  EXPECT_EQ(first.stars, 300u);
  EXPECT_EQ(first.shipX, 364);
  EXPECT_EQ(first.shipY, 504);
}

INSTANTIATE_TEST_SUITE_P(Shell, StartUp, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return std::string(info.param ? "WithAJoystick" : "WithoutAJoystick");
});

bool Logged(const char* call) { return !TestCallsAmong({call}).empty(); }

// A failed sound set-up is fatal: its box, the teardown, and no frame.
TEST_F(Shell, FailedSoundSetUpEndsThroughFatalError) {
  TestFailCall("DirectSoundCreate", E_FAIL);
  TestSetKeyHeld(VK_ESCAPE, true);  // ends the run should a frame come after all
  EXPECT_EQ(RunWinMain(NULL), 0);
  ASSERT_TRUE(Logged("DirectSoundCreate"));
  ASSERT_EQ(TestMessageBoxes().size(), 1u);
  EXPECT_EQ(TestMessageBoxes()[0].text, FatalMessage("InitDirectSound"));
  EXPECT_EQ(TestMessageBoxes()[0].caption, "Brevok");
  EXPECT_TRUE(TestKeyQueries().empty());
  EXPECT_FALSE(IsWindow(MainWindow));
  EXPECT_EQ(TestCallsAmong({"KillTimer"}).size(), 1u);
  EXPECT_EQ(ScreenWidth, 1024);  // ended before the display size was set
}

// A failure inside the display set-up is reported twice: the inner step, then
// "InitDirectDraw" for the window that is already gone. The releases run before the first
// box and find nothing left the second time.
TEST_F(Shell, FailedDisplaySetUpIsReportedTwice) {
  TestFailCall("IDirectDraw7::SetDisplayMode", E_FAIL);
  TestSetKeyHeld(VK_ESCAPE, true);  // ends the run should a frame come after all
  EXPECT_EQ(RunWinMain(NULL), 0);
  ASSERT_TRUE(Logged("IDirectDraw7::SetDisplayMode"));
  ASSERT_EQ(TestMessageBoxes().size(), 2u);
  EXPECT_EQ(TestMessageBoxes()[0].text, FatalMessage("SetDisplayMode"));
  EXPECT_EQ(TestMessageBoxes()[1].text, FatalMessage("InitDirectDraw"));
  EXPECT_FALSE(TestMessageBoxes()[0].ownerVisible);
  EXPECT_TRUE(TestKeyQueries().empty());
  EXPECT_FALSE(IsWindow(MainWindow));
  EXPECT_EQ(TestCallsAmong({"KillTimer"}).size(), 1u);
  EXPECT_EQ(TestCallsAmong({"IDirectDraw7::Release", "IDirectSound::Release", "IDirectInput7A::Release",
                            "MessageBoxA"}),
            (std::vector<std::string>{"IDirectDraw7::Release", "IDirectSound::Release", "IDirectInput7A::Release",
                                      "MessageBoxA", "MessageBoxA"}));
}

TEST_F(Shell, AFailingTimerIsIgnored) {
  TestFailCall("SetTimer", 0);
  TestSetKeyHeld(VK_ESCAPE, true);
  EXPECT_EQ(RunWinMain(NULL), 0);
  EXPECT_EQ(TestKeyQueryCount(VK_ESCAPE), 1);
  EXPECT_FALSE(IsWindow(MainWindow));
}

TEST_F(Shell, TakesOneMessagePerTurn) {
  static BYTE down[8];
  static int release[8];
  EXPECT_EQ(RunWinMain([](int n) {
              if (n == 1) {
                TestInjectMouseMove(MainWindow, 512, 384);  // the window's centre: the screen's
                TestInjectButton(MainWindow, VK_LBUTTON, true);
                TestInjectButton(MainWindow, VK_LBUTTON, false);
              }
              Seen.mouseX[n] = MouseX;
              down[n] = LeftButtonDown;
              release[n] = LeftReleaseX;
              Seen.escapeQueries[n] = TestKeyQueryCount(VK_ESCAPE);
              if (n == 5) TestSetKeyHeld(VK_ESCAPE, true);
              if (n == 6) Seen.windowAtEnd = IsWindow(MainWindow);
            }),
            0);
  // Turn 1 took the move, turn 2 the press, turn 3 the release; each turn ran one frame.
  EXPECT_EQ(Seen.mouseX[2], 400);
  EXPECT_EQ(down[2], 0);
  EXPECT_EQ(down[3], 1);
  EXPECT_EQ(release[3], -1);
  EXPECT_EQ(down[4], 0);
  EXPECT_EQ(release[4], 400);
  for (int n = 2; n <= 5; n++) EXPECT_EQ(Seen.escapeQueries[n], n - 1) << n;
  // Esc in turn 5 destroyed the window; turn 6 took the quit message and ran no frame.
  EXPECT_FALSE(Seen.windowAtEnd);
  EXPECT_EQ(TestKeyQueryCount(VK_ESCAPE), 5);
}

// WinMain starts the framework's globals afresh and InitGame the scene's: a second run in the
// same process starts where the first one did, whatever the first left in the globals. Only
// the layer stops in between (its window class goes with it).
TEST_F(Shell, ASecondRunStartsAsTheFirst) {
  struct Start {
    RECT window;
    size_t stars, frames;
    int shipX, firstStarX;
    int leftClickX, mouseX;
    BYTE quitRequest, charReady;
    DWORD colorKey;
    int soundCount;
  };
  static Start runs[2];
  static int run, turn;  // the seam counts turns over the whole test
  for (run = 0; run < 2; run++) {
    turn = 0;
    EXPECT_EQ(RunWinMain([](int) {
                turn++;
                if (turn == 1) {
                  GetWindowRect(MainWindow, &runs[run].window);
                  runs[run] = {runs[run].window, StarList.size(), Ship.frames.size(), Ship.x, StarList.front().x,
                               LeftClickX, MouseX, QuitRequest, CharReady, ColorKey, SoundCount};
                  // What a game's frames leave behind.
                  LeftClickX = 7;
                  MouseX = 9;
                  CharReady = 1;
                  SoundCount = 12;
                  Ship.x = 1;
                  StarList.front().x = 2;
                }
                if (turn == 3) QuitRequest = 1;
              }),
              0);
    PlatformStop();
  }
  for (const Start& s : runs) {
    EXPECT_EQ(s.window.right, 1024);  // the window is made at the size before the display's
    EXPECT_EQ(s.window.bottom, 768);
    EXPECT_EQ(s.stars, 300u);
    EXPECT_EQ(s.frames, 32u);
    EXPECT_EQ(s.shipX, 364);
    EXPECT_EQ(s.firstStarX, 41);  // the random sequence from its first draw
    EXPECT_EQ(s.leftClickX, -1);
    EXPECT_EQ(s.mouseX, 0);
    EXPECT_EQ(s.quitRequest, 0);
    EXPECT_EQ(s.charReady, 0);
    EXPECT_EQ(s.colorKey, 0xF81Fu);
    EXPECT_EQ(s.soundCount, 0);
  }
}

struct Pointer {
  int windowX, windowY;
  int screenX, screenY;
};

void PrintTo(const Pointer& p, std::ostream* out) { *out << p.windowX << "," << p.windowY; }

class Pointers : public Shell, public testing::WithParamInterface<Pointer> {};

// The 1024 by 768 window shows the 800 by 600 screen scaled by 1.28; the pointer is reported
// in screen pixels, rounded down, and held on the screen's edge when it lies past it.
TEST_P(Pointers, AreReportedInScreenPixels) {
  static Pointer p;
  p = GetParam();
  EXPECT_EQ(RunWinMain([](int n) {
              if (n == 1) TestInjectMouseMove(MainWindow, p.windowX, p.windowY);
              if (n != 2) return;
              Seen.mouseX[2] = MouseX;
              Seen.mouseY = MouseY;
              TestSetKeyHeld(VK_ESCAPE, true);
            }),
            0);
  EXPECT_EQ(Seen.mouseX[2], p.screenX);
  EXPECT_EQ(Seen.mouseY, p.screenY);
}

INSTANTIATE_TEST_SUITE_P(Shell, Pointers,
                         testing::Values(Pointer{512, 384, 400, 300}, Pointer{100, 50, 78, 39}, Pointer{0, 0, 0, 0},
                                         Pointer{1023, 767, 799, 599}, Pointer{1279, 100, 799, 78},
                                         Pointer{-30, 900, 0, 599}, Pointer{640, -1, 500, 0}));

TEST_F(Shell, RunsNoFramesWhileMinimised) {
  EXPECT_EQ(RunWinMain([](int n) {
              if (n == 1) TestInjectMinimise(MainWindow);
              Seen.escapeQueries[n] = TestKeyQueryCount(VK_ESCAPE);
              if (n == 2) Seen.active = AppActive;
              if (n == 4) TestInjectRestore(MainWindow);
              if (n == 6) TestSetKeyHeld(VK_ESCAPE, true);
            }),
            0);
  EXPECT_EQ(Seen.active, 0);
  for (int n = 2; n <= 4; n++) EXPECT_EQ(Seen.escapeQueries[n], 0) << n;
  // Restored in turn 4: frames in turns 4, 5 and 6.
  EXPECT_EQ(Seen.escapeQueries[5], 1);
  EXPECT_EQ(TestKeyQueryCount(VK_ESCAPE), 3);
}

TEST_F(Shell, EndsOnTheQuitMessageWithZeroWithoutDestroying) {
  EXPECT_EQ(RunWinMain([](int n) {
              if (n == 3) PostQuitMessage(7);
            }),
            0);
  EXPECT_TRUE(IsWindow(MainWindow));
  EXPECT_EQ(TestKeyQueryCount(VK_ESCAPE), 2);
  EXPECT_TRUE(TestCallsAmong({"DestroyWindow", "KillTimer"}).empty());
  DestroyWindow(MainWindow);  // the program would now end with everything still set up
}

TEST_F(Shell, QuitRequestEndsTheProgramAsEscDoes) {
  EXPECT_EQ(RunWinMain([](int n) {
              if (n == 2) QuitRequest = 1;
            }),
            0);
  EXPECT_FALSE(IsWindow(MainWindow));
  EXPECT_EQ(TestKeyQueryCount(VK_ESCAPE), 2);
  EXPECT_EQ(TestCallsAmong({"DestroyWindow", "KillTimer"}), (std::vector<std::string>{"DestroyWindow", "KillTimer"}));
}

TEST_F(Shell, EscAndF12InOneTurnWriteNoScreenshot) {
  ASSERT_FALSE(EnterTemporaryDirectory().empty());
  TestSetKeyHeld(VK_ESCAPE, true);
  TestSetKeyHeld(VK_F12, true);
  EXPECT_EQ(RunWinMain(NULL), 0);
  EXPECT_FALSE(FileExists("screen.bmp"));
  EXPECT_EQ(TestKeyQueryCount(VK_ESCAPE), 1);  // no later frame
  EXPECT_FALSE(IsWindow(MainWindow));
}

TEST_F(Shell, F12HeldRewritesTheScreenshotAfterEveryFrame) {
  ASSERT_FALSE(EnterTemporaryDirectory().empty());
  TestSetKeyHeld(VK_F12, true);
  static bool written[8];
  EXPECT_EQ(RunWinMain([](int n) {
              written[n] = FileExists("screen.bmp");
              if (n == 2) Seen.video = pScreen != NULL;
              remove("screen.bmp");
              if (n == 4) TestSetKeyHeld(VK_ESCAPE, true);
            }),
            0);
  EXPECT_EQ(TestKeyQueryCount(VK_F12), 3);  // asked after the three frames that kept the window
  ASSERT_TRUE(Seen.video);
  EXPECT_TRUE(written[2]);
  EXPECT_TRUE(written[3]);
  EXPECT_TRUE(written[4]);
  EXPECT_FALSE(FileExists("screen.bmp"));  // not in the turn that destroyed the window
}

struct Ending {
  const char* name;
  void (*end)();  // done as turn 2 begins
};

class Endings : public Shell, public testing::WithParamInterface<Ending> {};

// The teardown runs once, whatever destroyed the window: video, sound and input released in
// that order; WinMain then returns 0.
TEST_P(Endings, TearDownOnce) {
  static void (*end)();
  end = GetParam().end;
  EXPECT_EQ(RunWinMain([](int n) {
              if (n == 2) end();
            }),
            0);
  EXPECT_FALSE(IsWindow(MainWindow));
  EXPECT_EQ(AppActive, 0);
  EXPECT_EQ(TestCallsAmong({"KillTimer"}).size(), 1u);
  EXPECT_EQ(TestCallsAmong({"IDirectDraw7::Release", "IDirectSound::Release", "IDirectInput7A::Release"}),
            (std::vector<std::string>{"IDirectDraw7::Release", "IDirectSound::Release", "IDirectInput7A::Release"}));
  EXPECT_EQ(pDirectDraw, nullptr);
  EXPECT_EQ(pDirectSound, nullptr);
  EXPECT_EQ(pDirectInput, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shell, Endings,
                         testing::Values(Ending{"Esc", [] { TestSetKeyHeld(VK_ESCAPE, true); }},
                                         Ending{"WindowManagerClose", [] { TestInjectClose(MainWindow); }},
                                         Ending{"DestroyedFromOutside", [] { TestInjectDestroy(MainWindow); }},
                                         Ending{"AltF4",
                                                [] {
                                                  TestInjectKey(MainWindow, VK_MENU, true, false, true);
                                                  TestInjectKey(MainWindow, VK_F4, true, false, true);
                                                }},
                                         Ending{"FatalError", [] { FatalError(MainWindow, "CreateSoundBuffer"); }}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
