// SaveFolder: below the platform's application-data folder, named after the window's title.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "app/framework_entry.h"
#include "shell_fixture.h"
#include "tests/support/temporary_folder.h"

namespace {

class SaveFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.path().empty());
    root = folder.path();
    // Only names the folder; nothing here creates it, so a test can still put a plain file at that
    // name before its first SaveFolder call.
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    StartSaveFolder();
    // The window is created with the title "game", the folder name expected where a test sets no
    // title first.
    MakeMainWindow();
  }
  void TearDown() override {
    DestroyWindow(MainWindow);
    StartSaveFolder();
  }
  TemporaryFolder folder{"save-folder"};
  KeptVariable data{"XDG_DATA_HOME"};
  std::string root;
};

struct Title {
  const char* title;
  const char* folder;
};

void PrintTo(const Title& t, std::ostream* out) { *out << t.title; }

class Titles : public SaveFolderTest, public testing::WithParamInterface<Title> {};

TEST_P(Titles, NameTheFolderWithWhatEveryFileSystemTakes) {
  SetGameTitle(GetParam().title);
  std::string expected = root + "/data/" + GetParam().folder + "/";
  EXPECT_EQ(std::string(SaveFolder()), expected);
  EXPECT_TRUE(std::filesystem::is_directory(expected));
}

// Each replaced character gives one underscore: the slash, backslash, colon and asterisk of the
// third title become four, as do the four bytes of the last. Only the leading dot of ".." changes,
// giving "_.".
INSTANTIATE_TEST_SUITE_P(SaveFolder, Titles,
                         testing::Values(Title{"arena", "arena"}, Title{"My Game 2", "My Game 2"},
                                         Title{"a/b\\c:d*e", "a_b_c_d_e"}, Title{"..", "_."},
                                         Title{".hidden", "_hidden"}, Title{"", "game"},
                                         Title{"\xC8\xE3\xF0\xE0", "____"}));  // "Игра" in cp1251

TEST_F(SaveFolderTest, IsMadeOnceAndKeepsItsPathForTheRun) {
  const char* first = SaveFolder();
  EXPECT_EQ(std::string(first), root + "/data/game/");
  SetGameTitle("later");
  EXPECT_EQ(std::string(SaveFolder()), root + "/data/game/");
  // The first call fixed the path, so the later title makes no second folder.
  EXPECT_FALSE(std::filesystem::is_directory(root + "/data/later"));
  // A file written there is found there.
  std::string path = std::string(SaveFolder()) + "scores.txt";
  // The returned path ends in a slash, so a file name is appended directly; stat below looks under
  // the path spelled out from root instead.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  struct stat info;
  EXPECT_EQ(stat((root + "/data/game/scores.txt").c_str(), &info), 0);
}

TEST_F(SaveFolderTest, IsEmptyWhenNoneCanBeMadeAndTriedAgainLater) {
  std::string file = root + "/data";
  FILE* blocker = fopen(file.c_str(), "w");  // the data folder's name taken by a file
  ASSERT_NE(blocker, nullptr);
  fclose(blocker);
  EXPECT_STREQ(SaveFolder(), "");
  // The failure is not remembered: with the blocking file gone, the next call makes the folder.
  ASSERT_EQ(remove(file.c_str()), 0);
  EXPECT_EQ(std::string(SaveFolder()), root + "/data/game/");
}

}  // namespace
