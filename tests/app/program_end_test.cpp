// The quit key and the exit handler: which ends call the handler, once, before any release.
#include <gtest/gtest.h>

#include "input/joystick.h"
#include "shell_fixture.h"
#include "sound/sound.h"
#include "video/video.h"

namespace {

// A game sets its handler and quit key in InitGame; here, as the first turn begins, after it.
struct AtExit {
  int calls;
  bool window, video, sound, input;
};
AtExit Seen;

void (*Handler)() = NULL;
int QuitKey = VK_ESCAPE;
void SetUpAsInitGame(int n) {
  if (n != 1) return;
  SetExitHandler(Handler);
  SetQuitKey(QuitKey);
}

// What the handler saw when it was called.
void RecordExit() {
  Seen.calls++;
  Seen.window = IsWindow(MainWindow) != 0;
  Seen.video = pDirectDraw != NULL && pScreen != NULL;
  Seen.sound = pDirectSound != NULL;
  Seen.input = pDirectInput != NULL;
}

class ProgramEnd : public testing::Test {
 protected:
  void SetUp() override {
    TestSetClock(0, 1);
    TestRecordCalls();
    TestRecordKeyQueries();
    TestRecordMessageBoxes();
    Seen = AtExit{};
    Handler = RecordExit;
    QuitKey = VK_ESCAPE;
  }
  void TearDown() override {
    Handler = RecordExit;
    QuitKey = VK_ESCAPE;
  }
};

struct End {
  const char* name;
  void (*end)();  // done as turn 2 begins
  bool handlerCalled;
  bool releases = true;  // the end tears the program down (a quit message alone does not)
};

void PrintTo(const End& e, std::ostream* out) { *out << e.name; }

class Ends : public ProgramEnd, public testing::WithParamInterface<End> {};

TEST_P(Ends, CallTheHandlerOnceBeforeAnythingIsReleasedButNotAfterAFatalError) {
  static void (*end)();
  end = GetParam().end;
  EXPECT_EQ(RunWinMain([](int n) {
              SetUpAsInitGame(n);
              if (n == 2) end();
              if (n == 40) TestSetKeyHeld(VK_ESCAPE, true);  // an end that did not end
            }),
            0);
  if (!GetParam().handlerCalled) {
    EXPECT_EQ(Seen.calls, 0);
    return;
  }
  EXPECT_EQ(Seen.calls, 1);
  EXPECT_TRUE(Seen.window);
  EXPECT_TRUE(Seen.video);
  EXPECT_TRUE(Seen.sound);
  EXPECT_TRUE(Seen.input);
  if (GetParam().releases) {
    EXPECT_EQ(pDirectDraw, nullptr);  // and all was released afterwards
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shell, Ends,
    testing::Values(End{"QuitKey", [] { TestSetKeyHeld(VK_ESCAPE, true); }, true},
                    End{"QuitRequest", [] { QuitRequest = 1; }, true},
                    End{"WindowClosed", [] { TestInjectClose(MainWindow); }, true},
                    End{"Signal", [] { TestInjectQuit(); }, true},
                    End{"DestroyedFromOutside", [] { TestInjectDestroy(MainWindow); }, true},
                    End{"QuitMessage", [] { PostQuitMessage(0); }, true, false},
                    End{"FatalError", [] { FatalError(MainWindow, "CreateSoundBuffer"); }, false}),
    [](const testing::TestParamInfo<End>& info) { return std::string(info.param.name); });

TEST_F(ProgramEnd, EachRunStartsWithEscAndNoHandler) {
  EXPECT_EQ(RunWinMain([](int n) {
              SetUpAsInitGame(n);
              if (n == 2) QuitRequest = 1;
            }),
            0);
  ASSERT_EQ(Seen.calls, 1);
  TestSetKeyHeld(VK_ESCAPE, true);
  EXPECT_EQ(RunWinMain(NULL), 0);  // a new run: Esc ends it, and the last run's handler is gone
  EXPECT_EQ(Seen.calls, 1);
}

TEST_F(ProgramEnd, TheHandlerCanEndTheProgramAgainWithoutBeingCalledTwice) {
  Handler = [] {
    Seen.calls++;
    QuitRequest = 1;
    DestroyWindow(MainWindow);
  };
  EXPECT_EQ(RunWinMain([](int n) {
              SetUpAsInitGame(n);
              if (n == 2) TestInjectClose(MainWindow);
            }),
            0);
  EXPECT_EQ(Seen.calls, 1);
  EXPECT_FALSE(IsWindow(MainWindow));
}

TEST_F(ProgramEnd, WithNoQuitKeyEscReachesTheGameAndQuitRequestStillEnds) {
  static int frames;
  frames = 0;
  QuitKey = 0;
  EXPECT_EQ(RunWinMain([](int n) {
              SetUpAsInitGame(n);
              TestSetKeyHeld(VK_ESCAPE, true);
              frames = n;
              if (n == 5) QuitRequest = 1;
            }),
            0);
  EXPECT_EQ(frames, 6);  // five frames with Esc held; the sixth turn took the quit message
  EXPECT_EQ(TestKeyQueryCount(VK_ESCAPE), 0);  // the loop no longer asks for it
  EXPECT_EQ(Seen.calls, 1);
}

TEST_F(ProgramEnd, AnotherQuitKeyEndsTheProgramAndEscNoLonger) {
  static int frames;
  frames = 0;
  QuitKey = 'Q';
  EXPECT_EQ(RunWinMain([](int n) {
              SetUpAsInitGame(n);
              TestSetKeyHeld(VK_ESCAPE, true);
              frames = n;
              if (n == 3) TestSetKeyHeld('Q', true);
            }),
            0);
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(TestKeyQueryCount('Q'), 3);
  EXPECT_EQ(Seen.calls, 1);
}

}  // namespace
