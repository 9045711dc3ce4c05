// The application-data folder: where the desktop's conventions put it, made when asked.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform.h"
#include "tests/support/temporary_folder.h"

namespace {

// XDG_DATA_HOME and HOME as a test sets them, put back afterwards.
class DataFolder : public testing::Test {
 protected:
  void SetUp() override {
    // An empty path would turn root + "/data" into a folder at the top of the file system, so the
    // test stops here.
    ASSERT_FALSE(folder.path().empty());
    root = folder.path();
  }
  // Asks for the application-data folder with the extra flags, leaves the status in result and
  // returns the text of the buffer.
  std::string Folder(int flags) {
    // Filled beforehand, so an empty answer proves that a failing call cleared the buffer.
    char path[MAX_PATH] = "unchanged";
    result = SHGetFolderPathA(NULL, CSIDL_APPDATA | flags, NULL, SHGFP_TYPE_CURRENT, path);
    return path;
  }
  TemporaryFolder folder{"data-folder"};
  // Built before a test changes the environment and destroyed with the fixture, so both variables
  // are put back even when an assertion ends a test early.
  KeptVariable data{"XDG_DATA_HOME"}, home{"HOME"};
  std::string root;
  HRESULT result = E_FAIL;
};

TEST_F(DataFolder, IsXdgDataHomeWhenItIsAnAbsolutePath) {
  setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
  setenv("HOME", (root + "/home").c_str(), 1);
  EXPECT_EQ(Folder(0), "");  // not there, and not asked to make it
  EXPECT_EQ(result, E_FAIL);
  EXPECT_EQ(Folder(CSIDL_FLAG_CREATE), root + "/data");
  EXPECT_EQ(result, S_OK);
  EXPECT_TRUE(std::filesystem::is_directory(root + "/data"));
  EXPECT_FALSE(std::filesystem::is_directory(root + "/home"));
}

TEST_F(DataFolder, IsTheHomesLocalShareOtherwiseMadeWithItsParents) {
  setenv("HOME", (root + "/home").c_str(), 1);
  for (bool relative : {false, true}) {
    if (relative)
      setenv("XDG_DATA_HOME", "relative/data", 1);  // ignored, as the desktop's rules say
    else
      unsetenv("XDG_DATA_HOME");
    // The first round has to make home, .local and share; the second finds them there and must
    // still succeed.
    EXPECT_EQ(Folder(CSIDL_FLAG_CREATE), root + "/home/.local/share") << relative;
    EXPECT_EQ(result, S_OK);
  }
  EXPECT_TRUE(std::filesystem::is_directory(root + "/home/.local/share"));
}

TEST_F(DataFolder, FailsWithoutAHomeOrForAnotherFolder) {
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_EQ(Folder(CSIDL_FLAG_CREATE), "");
  EXPECT_EQ(result, E_FAIL);
  // With a usable home again, the next two failures can only come from the folder asked for and
  // the null buffer.
  setenv("HOME", root.c_str(), 1);
  char path[MAX_PATH];
  EXPECT_EQ(SHGetFolderPathA(NULL, 0x0005, NULL, SHGFP_TYPE_CURRENT, path), E_FAIL);  // the documents folder
  EXPECT_EQ(SHGetFolderPathA(NULL, CSIDL_APPDATA, NULL, SHGFP_TYPE_CURRENT, NULL), E_INVALIDARG);
  // A data home that is a file cannot be made a folder.
  setenv("XDG_DATA_HOME", (root + "/file").c_str(), 1);
  FILE* file = fopen((root + "/file").c_str(), "w");
  ASSERT_NE(file, nullptr);
  fclose(file);
  EXPECT_EQ(Folder(CSIDL_FLAG_CREATE), "");
  EXPECT_EQ(result, E_FAIL);
}

TEST_F(DataFolder, CreateDirectoryMakesOneFolderAndSaysWhenItIsThere) {
  // The backslash must act as a separator, giving a folder game inside root and not one name
  // containing a backslash.
  std::string folder = root + "\\game";
  EXPECT_TRUE(CreateDirectoryA(folder.c_str(), NULL));
  EXPECT_TRUE(std::filesystem::is_directory(root + "/game"));
  EXPECT_FALSE(CreateDirectoryA(folder.c_str(), NULL));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ALREADY_EXISTS);
  // Unlike the folder query with its create flag, this makes no missing parents.
  EXPECT_FALSE(CreateDirectoryA((root + "/no/such").c_str(), NULL));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(CreateDirectoryA("", NULL));
  EXPECT_FALSE(CreateDirectoryA(NULL, NULL));
}

}  // namespace
