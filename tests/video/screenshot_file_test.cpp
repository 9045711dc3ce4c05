// The screenshot file is replaced whole or not at all: whatever lies at its name (a link, a
// pipe, a directory, a file another program is reading) and whatever fails on the way.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>
#include <set>

#include "video_fixture.h"

namespace {

std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

bool IsRegularFile(const char* name) {
  struct stat info;
  return lstat(name, &info) == 0 && S_ISREG(info.st_mode);
}

class ScreenshotFile : public VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    StartDisplay(16);
    FillSurface(pScreen, 0x1234);
    WriteBytesFile("victim.bmp", Victim());
  }
  static std::vector<BYTE> Victim() { return std::vector<BYTE>(1000, 0x5A); }
};

// What lies at "screen.bmp" before the screenshot, and what must be there after it.
struct AtTheName {
  const char* what;
  std::function<void()> make;
  bool saved;                      // the result, and "screen.bmp" a whole picture
  std::set<std::string> entries;  // the working directory's names after the call
};

void PrintTo(const AtTheName& at, std::ostream* out) { *out << at.what; }

class ScreenshotOver : public ScreenshotFile, public ::testing::WithParamInterface<AtTheName> {};

TEST_P(ScreenshotOver, ReplacesTheNameOnlyAndLeavesNothingBehind) {
  GetParam().make();
  alarm(20);  // opening a pipe that nobody reads would wait for ever
  EXPECT_EQ(SaveScreenBitmap(0, 0, ScreenWidth, ScreenHeight, pScreen, "screen.bmp"), GetParam().saved);
  alarm(0);
  if (GetParam().saved) {
    EXPECT_TRUE(IsRegularFile("screen.bmp"));
    std::vector<BYTE> f = ReadWholeFile("screen.bmp");
    ASSERT_EQ(f.size(), 960054u);
    EXPECT_EQ(Get16(f, 54), 0x0914u);  // 0x1234 in 5-5-5
  }
  EXPECT_TRUE(ReadWholeFile("victim.bmp") == Victim());
  EXPECT_EQ(Entries(dir), GetParam().entries);
}

const std::set<std::string> Replaced = {"data", "screen.bmp", "victim.bmp"};

INSTANTIATE_TEST_SUITE_P(
    Names, ScreenshotOver,
    ::testing::Values(
        AtTheName{"nothing", [] {}, true, Replaced},
        AtTheName{"an older larger file", [] { WriteBytesFile("screen.bmp", std::vector<BYTE>(2000000, 1)); }, true,
                  Replaced},
        AtTheName{"a link to another file", [] { ASSERT_EQ(symlink("victim.bmp", "screen.bmp"), 0); }, true,
                  Replaced},
        AtTheName{"a dangling link", [] { ASSERT_EQ(symlink("data/made.bmp", "screen.bmp"), 0); }, true, Replaced},
        AtTheName{"a pipe", [] { ASSERT_EQ(mkfifo("screen.bmp", 0644), 0); }, true, Replaced},
        AtTheName{"a directory", [] { ASSERT_EQ(mkdir("screen.bmp", 0755), 0); }, false, Replaced},
        // A link planted where the temporary file would go is passed over, never written through.
        AtTheName{"a link at the temporary name",
                  [] {
                    std::string planted = "screen.bmp." + std::to_string(getpid()) + "-0.tmp";
                    ASSERT_EQ(symlink("victim.bmp", planted.c_str()), 0);
                  },
                  true,
                  {"data", "screen.bmp", "victim.bmp", "screen.bmp." + std::to_string(getpid()) + "-0.tmp"}}));

// A program that has the old file open keeps reading the whole old picture: the new one is a
// new file, not the old one rewritten in place.
TEST_F(ScreenshotFile, AReaderOfTheOldFileSeesItWhole) {
  std::vector<BYTE> old(960054, 7);
  WriteBytesFile("screen.bmp", old);
  std::ifstream reader("screen.bmp", std::ios::binary);
  ASSERT_TRUE(SaveScreenBitmap(0, 0, ScreenWidth, ScreenHeight, pScreen, "screen.bmp"));
  std::vector<BYTE> seen((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(seen == old);
  EXPECT_EQ(Get16(ReadWholeFile("screen.bmp"), 54), 0x0914u);
}

// A write refused half way (here the file-size limit; a full disk is the same failure) makes the
// call false, leaves the old file as it was and removes the partial one; the process lives on.
TEST_F(ScreenshotFile, AFailedWriteKeepsTheOldFile) {
  std::vector<BYTE> old(5000, 9);
  WriteBytesFile("screen.bmp", old);
  struct rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  struct rlimit small = {100000, limit.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool saved = SaveScreenBitmap(0, 0, ScreenWidth, ScreenHeight, pScreen, "screen.bmp");
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(ReadWholeFile("screen.bmp") == old);
  EXPECT_EQ(Entries(dir), (std::set<std::string>{"data", "screen.bmp", "victim.bmp"}));
}

}  // namespace
