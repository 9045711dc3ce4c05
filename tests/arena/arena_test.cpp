// The arena run whole (WinMain) through the seam: its own screen mode and title, Esc for its
// pause menu with the music paused where it was and the pointer shown, shots whose sounds
// overlap, and the high-score table kept in the save folder, also when the program is ended
// in the middle of a round.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "examples/arena/arena.h"
#include "tests/support/run_win_main.h"
#include "tests/support/temporary_folder.h"
#include "testing/seam.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// The pointer's display count, read by moving it and back.
int PointerCount() {
  int count = ShowCursor(TRUE) - 1;
  ShowCursor(FALSE);
  return count;
}

Controls None() {
  Controls c = {};
  c.clickX = c.clickY = -1;
  return c;
}

class ArenaTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, chdir(GAME_SOURCE_DIR "/examples/arena"));  // data\ is read from there
    ASSERT_FALSE(folder.path().empty());
    root = folder.path();
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    scores = root + "/arena/scores.txt";
    TestSetClock(1000, 1);
    TestRecordMessageBoxes();
  }
  TemporaryFolder folder{"arena-test"};
  KeptVariable data{"XDG_DATA_HOME"};
  std::string root, scores;
};

struct Seen {
  int width, height, bits;
  char title[32];
  std::string folder;
  bool musicPlaying;
  Phase phase;
  int pointer;
};
Seen At[64];

TEST_F(ArenaTest, SetsItsModeAndTitleAndEscPausesInsteadOfQuitting) {
  RunWinMain([](int n) {
    Seen& s = At[n];
    s.width = ScreenWidth, s.height = ScreenHeight, s.bits = ScreenBits;
    GetWindowTextA(MainWindow, s.title, (int)sizeof s.title);
    s.folder = SaveFolder();
    s.musicPlaying = IsSlotPlaying(MusicSlot);
    s.phase = Game.phase;
    s.pointer = PointerCount();
    if (n == 2) TestInjectKey(MainWindow, VK_ESCAPE, true);
    if (n == 3) TestInjectKey(MainWindow, VK_ESCAPE, false);
    if (n == 20) QuitRequest = 1;
  });
  EXPECT_EQ(At[1].width, 640);
  EXPECT_EQ(At[1].height, 480);
  EXPECT_EQ(At[1].bits, 16);
  EXPECT_STREQ(At[1].title, "arena");
  EXPECT_EQ(At[1].folder, root + "/arena/");
  EXPECT_EQ(At[1].phase, PHASE_PLAYING);
  EXPECT_TRUE(At[1].musicPlaying);
  EXPECT_LT(At[1].pointer, 0);
  // Esc went down during turn 2: by turn 5 the menu is up, the music paused, the pointer shown,
  // and the program still runs.
  EXPECT_EQ(At[5].phase, PHASE_PAUSED);
  EXPECT_FALSE(At[5].musicPlaying);
  EXPECT_GE(At[5].pointer, 0);
  EXPECT_EQ(At[19].phase, PHASE_PAUSED);
}

TEST_F(ArenaTest, TheMusicGoesOnFromWhereItWasPaused) {
  static std::vector<float> resumed, reference, fromStart;
  static bool silent;
  RunWinMain([](int n) {
    if (n != 2) return;
    TestDriveSoundMix();
    StopSlot(MusicSlot);
    PlaySlot(0, -1500, DSBPLAY_LOOPING, MusicSlot);
    TestMixSound(1000);
    Pause();
    std::vector<float> paused = TestMixSound(2000);
    silent = std::all_of(paused.begin(), paused.end(), [](float v) { return v == 0.0f; });
    Resume();
    resumed = TestMixSound(4);
    StopSlot(MusicSlot);
    PlaySlot(0, -1500, DSBPLAY_LOOPING, MusicSlot);
    fromStart = TestMixSound(4);
    TestMixSound(996);
    reference = TestMixSound(4);
    TestStopDrivingSoundMix();
    QuitRequest = 1;
  });
  EXPECT_TRUE(silent);
  EXPECT_EQ(resumed, reference);  // frames 1000 to 1003 of the music
  EXPECT_NE(resumed, fromStart);
}

TEST_F(ArenaTest, ShotsFiredInARowAllSound) {
  RunWinMain([](int n) {
    if (n != 2) return;
    for (int i = 0; i < 3; i++) Fire(0, 0);
    int shots = 0;
    for (const Mover& s : Game.shots) shots += s.alive ? 1 : 0;
    EXPECT_EQ(shots, 3);
    // Three voices sound: of the slot's sixteen, thirteen are left.
    int free = 0;
    while (PlaySlotVoice(0, -10000, ShotSlot) >= 0) free++;
    EXPECT_EQ(free, SLOT_VOICES - 3);
    QuitRequest = 1;
  });
}

TEST_F(ArenaTest, AnEnemyOnTheShipEndsTheRoundAndAHighScoreAsksForAName) {
  RunWinMain([](int n) {
    if (n != 2) return;
    Game.points = 70;
    Game.enemies[0] = Mover{true, Game.ship.x, Game.ship.y, 0, 0};
    StepRound(None(), 0.01f);
    EXPECT_EQ(Game.phase, PHASE_NAMING);
    for (char c : std::string("Ad\bnn\x07" "e")) TypeCharacter((BYTE)c);
    Controls enter = None();
    enter.confirm = 1;
    StepMenu(enter);
    EXPECT_EQ(Game.phase, PHASE_TABLE);
    QuitRequest = 1;
  });
  EXPECT_EQ(Read(scores), "70 Anne\n");
}

TEST_F(ArenaTest, ATableThatSurvivesTheProgramBestFirstAndBadLinesLeftOut) {
  ASSERT_EQ(mkdir((root + "/arena").c_str(), 0755), 0);
  Write(scores, "50 Bo\nnot a score\n-5 Less\n300 Al\n20\n120 Cy\n10 Di\n40 Ed\n30 Fay\n");
  RunWinMain([](int n) {
    if (n != 2) return;
    EXPECT_EQ(Game.tableCount, 5);
    EXPECT_EQ(Game.table[0].points, 300);
    EXPECT_EQ(Game.table[4].points, 30);
    EXPECT_FALSE(Qualifies(30));
    EXPECT_TRUE(Qualifies(31));
    Game.points = 45;  // the round going on when the program is ended
    TestInjectClose(MainWindow);
  });
  EXPECT_EQ(Read(scores), "300 Al\n120 Cy\n50 Bo\n45 -\n40 Ed\n");
  struct stat info;
  EXPECT_NE(stat((scores + ".new").c_str(), &info), 0);  // no temporary left
}

TEST_F(ArenaTest, AnEmptyOrUnreadableTableStartsEmpty) {
  ASSERT_EQ(mkdir((root + "/arena").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(scores.c_str(), 0755), 0);  // a folder where the file would be
  RunWinMain([](int n) {
    if (n != 2) return;
    EXPECT_EQ(Game.tableCount, 0);
    EXPECT_FALSE(SaveScores());  // refused, and nothing breaks
    QuitRequest = 1;
  });
}

TEST_F(ArenaTest, ThePauseMenuTakesClicksAndKeys) {
  RunWinMain([](int n) {
    if (n != 2) return;
    Pause();
    Controls down = None();
    down.down = 1;
    StepMenu(down);
    EXPECT_EQ(Game.menuItem, MENU_QUIT);
    StepMenu(down);
    EXPECT_EQ(Game.menuItem, MENU_RESUME);  // round the two
    RECT resume = MenuItemRect(MENU_RESUME);
    Controls click = None();
    click.clickX = resume.left + 1;
    click.clickY = resume.bottom - 1;
    StepMenu(click);
    EXPECT_EQ(Game.phase, PHASE_PLAYING);
    Pause();
    RECT quit = MenuItemRect(MENU_QUIT);
    click.clickX = quit.right;  // just outside
    click.clickY = quit.top;
    StepMenu(click);
    EXPECT_EQ(QuitRequest, 0);
    click.clickX = quit.right - 1;
    StepMenu(click);
    EXPECT_EQ(QuitRequest, 1);
  });
}

}  // namespace
