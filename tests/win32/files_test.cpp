#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "platform.h"

namespace {

// Each test works in a fresh directory of its own.
class Files : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/files_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  void TearDown() override { (void)system(("rm -rf " + dir_).c_str()); }

  static void WriteText(const char* name, const std::string& text) {
    HANDLE f = CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(f, text.data(), (DWORD)text.size(), &written, NULL));
    EXPECT_EQ(written, text.size());
    CloseHandle(f);
  }

  std::string dir_;
};

TEST_F(Files, BackslashPathsAreRelativeToTheWorkingDirectory) {
  ASSERT_EQ(mkdir("data", 0755), 0);
  WriteText("data\\star.txt", "twinkle");
  HANDLE f = CreateFileA("data\\star.txt", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetFileSize(f, NULL), 7u);
  char buffer[16] = {};
  DWORD read = 0;
  EXPECT_TRUE(ReadFile(f, buffer, sizeof buffer, &read, NULL));
  EXPECT_EQ(read, 7u);  // a short read at the end is still a success
  EXPECT_STREQ(buffer, "twinkle");
  EXPECT_EQ(SetFilePointer(f, 3, NULL, FILE_BEGIN), 3u);
  EXPECT_TRUE(ReadFile(f, buffer, 2, &read, NULL));
  EXPECT_EQ(std::string(buffer, 2), "nk");
  EXPECT_TRUE(CloseHandle(f));
}

TEST_F(Files, CreateAlwaysEmptiesAnExistingFile) {
  WriteText("screen.bmp", std::string(100, 'a'));
  WriteText("screen.bmp", "bc");
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ALREADY_EXISTS);
  HANDLE f = CreateFileA("screen.bmp", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
  EXPECT_EQ(GetFileSize(f, NULL), 2u);
  CloseHandle(f);
}

TEST_F(Files, FailuresGiveTheInvalidHandleAndAnErrorCode) {
  SetLastError(0);
  EXPECT_EQ(CreateFileA("missing.bmp", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(mkdir("folder", 0755), 0);
  EXPECT_EQ(CreateFileA("folder", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  DWORD moved = 1;
  char byte;
  EXPECT_FALSE(ReadFile(INVALID_HANDLE_VALUE, &byte, 1, &moved, NULL));
  EXPECT_EQ(moved, 0u);
  EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
}

// A handle already closed, or one never opened, is refused with ERROR_INVALID_HANDLE and
// nothing behind it is touched.
TEST_F(Files, ClosedAndMadeUpHandlesAreRefused) {
  WriteText("a.bmp", "BM");
  HANDLE f = CreateFileA("a.bmp", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
  HANDLE mapping = CreateFileMappingA(f, NULL, PAGE_READONLY, 0, 2, NULL);
  ASSERT_NE(mapping, nullptr);
  ASSERT_TRUE(CloseHandle(mapping));
  ASSERT_TRUE(CloseHandle(f));
  int madeUp = 0;
  for (HANDLE h : {f, mapping, (HANDLE)&madeUp}) {
    DWORD moved = 1;
    char byte;
    SetLastError(0);
    EXPECT_FALSE(CloseHandle(h));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
    EXPECT_FALSE(ReadFile(h, &byte, 1, &moved, NULL));
    EXPECT_EQ(moved, 0u);
    EXPECT_FALSE(WriteFile(h, "x", 1, &moved, NULL));
    EXPECT_EQ(GetFileSize(h, NULL), INVALID_FILE_SIZE);
    EXPECT_EQ(MapViewOfFile(h, FILE_MAP_READ, 0, 0, 0), nullptr);
  }
}

TEST_F(Files, MappedViewOutlivesBothHandles) {
  WriteText("sound.wav", "RIFF....WAVEfmt ");
  HANDLE f = CreateFileA("sound.wav", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
  HANDLE mapping = CreateFileMappingA(f, NULL, PAGE_READONLY, 0, GetFileSize(f, NULL), NULL);
  ASSERT_NE(mapping, nullptr);
  EXPECT_TRUE(CloseHandle(f));
  const char* view = static_cast<const char*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(CloseHandle(mapping));
  EXPECT_EQ(std::string(view, 16), "RIFF....WAVEfmt ");
  EXPECT_TRUE(UnmapViewOfFile(view));
  EXPECT_FALSE(UnmapViewOfFile(view));
}

TEST_F(Files, EmptyFilesAndOversizedMappingsAreRefused) {
  WriteText("empty.wav", "");
  HANDLE f = CreateFileA("empty.wav", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
  EXPECT_EQ(CreateFileMappingA(f, NULL, PAGE_READONLY, 0, 0, NULL), nullptr);
  EXPECT_EQ(CreateFileMappingA(f, NULL, PAGE_READONLY, 0, 10, NULL), nullptr);
  CloseHandle(f);
}

}  // namespace
