// The file calls a game makes: paths, creation, reads and writes, mappings, renames, and the
// handles and error codes of what fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/on_both.h"
#include "file_calls_fixture.h"

namespace {

// The folder is made through std::filesystem and the file through a backslash name, so the create
// succeeds only if "data\\star.txt" is split at the backslash and looked up from the working
// directory the fixture has set.
TEST_F(FileCalls, BackslashPathsAreRelativeToTheWorkingDirectory) {
  ASSERT_TRUE(std::filesystem::create_directory("data"));
  WriteText("data\\star.txt", "twinkle");
  HANDLE f = CreateFileA("data\\star.txt", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetFileSize(f, NULL), 7u);
  // Zeroed, so the 7 bytes read are followed by a terminator and EXPECT_STREQ can compare the
  // buffer as a string.
  char buffer[16] = {};
  DWORD read = 0;
  EXPECT_TRUE(ReadFile(f, buffer, sizeof buffer, &read, NULL));
  EXPECT_EQ(read, 7u);  // a short read at the end is still a success
  EXPECT_STREQ(buffer, "twinkle");
  // The first read left the position at the end of the file. Offset 3 of "twinkle" is its 'n', so
  // the next two bytes are "nk".
  EXPECT_EQ(SetFilePointer(f, 3, NULL, FILE_BEGIN), 3u);
  EXPECT_TRUE(ReadFile(f, buffer, 2, &read, NULL));
  EXPECT_EQ(std::string(buffer, 2), "nk");
  EXPECT_TRUE(CloseHandle(f));
}

TEST_F(FileCalls, CreateAlwaysEmptiesAnExistingFile) {
  WriteText("screen.bmp", std::string(100, 'a'));
  WriteText("screen.bmp", "bc");
  // Replacing an existing file succeeds and still sets this code. It is read after WriteText has
  // also written and closed the file, so those successful calls must leave the last error alone.
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ALREADY_EXISTS);
  HANDLE f = CreateFileA("screen.bmp", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
  EXPECT_EQ(GetFileSize(f, NULL), 2u);
  CloseHandle(f);
}

TEST_F(FileCalls, FailuresGiveTheInvalidHandleAndAnErrorCode) {
  SetLastError(0);
  EXPECT_EQ(CreateFileA("missing.bmp", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
  ASSERT_TRUE(std::filesystem::create_directory("folder"));
  EXPECT_EQ(CreateFileA("folder", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  // Starts at 1 so that the 0 checked below must have been stored by the failing read itself.
  DWORD moved = 1;
  char byte;
  EXPECT_FALSE(ReadFile(INVALID_HANDLE_VALUE, &byte, 1, &moved, NULL));
  EXPECT_EQ(moved, 0u);
  EXPECT_TRUE(CloseHandle(INVALID_HANDLE_VALUE));  // the process's own pseudo-handle: nothing to close
}

// A handle already closed, or one never opened, is refused with ERROR_INVALID_HANDLE and
// nothing behind it is touched.
TEST_F(FileCalls, ClosedAndMadeUpHandlesAreRefused) {
  WriteText("a.bmp", "BM");
  HANDLE f = CreateFileA("a.bmp", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
  HANDLE mapping = CreateFileMappingA(f, NULL, PAGE_READONLY, 0, 2, NULL);
  ASSERT_NE(mapping, nullptr);
  ASSERT_TRUE(CloseHandle(mapping));
  ASSERT_TRUE(CloseHandle(f));
  int madeUp = 0;
  // A closed file, a closed mapping and the address of a local variable. Nothing is opened inside
  // the loop, since a new handle could take the value of a closed one and make it valid again.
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

// A view keeps its mapping alive by itself, so both handles can be closed before the bytes are
// read; only UnmapViewOfFile ends it. The second unmap fails because no view starts at that
// address any more.
TEST_F(FileCalls, MappedViewOutlivesBothHandles) {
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

TEST_F(FileCalls, EmptyFilesAndOversizedMappingsAreRefused) {
  WriteText("empty.wav", "");
  HANDLE f = CreateFileA("empty.wav", GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
  // A maximum size of 0 means the file's own length, which is 0 here and cannot be mapped. The 10
  // bytes asked for next exceed the file, and a read-only mapping cannot grow it.
  EXPECT_EQ(CreateFileMappingA(f, NULL, PAGE_READONLY, 0, 0, NULL), nullptr);
  EXPECT_EQ(CreateFileMappingA(f, NULL, PAGE_READONLY, 0, 10, NULL), nullptr);
  CloseHandle(f);
}

TEST_F(FileCalls, MoveFileExFailuresLeaveBothNames) {
  WriteText("a.tmp", "a");
  WriteText("b.bmp", "b");
  ASSERT_TRUE(std::filesystem::create_directory("folder"));
  struct Case {
    const char* from;
    const char* to;
    DWORD flags, error;
  } cases[] = {
      {"a.tmp", "b.bmp", 0, ERROR_ALREADY_EXISTS},  // no replacing unless asked
      {"a.tmp", "folder", MOVEFILE_REPLACE_EXISTING, ERROR_ACCESS_DENIED},
      {"missing.tmp", "c.bmp", MOVEFILE_REPLACE_EXISTING, ERROR_FILE_NOT_FOUND},
      {"a.tmp", "b.bmp", 0x100, ERROR_INVALID_PARAMETER},  // flags this layer does not know
  };
  // The cases share the same two files, so each refused move has to leave both names and their
  // contents as they were, or the next case would start from a different state.
  for (const Case& c : cases) {
    if (c.flags == 0x100) DIFFERS_UNDER_WINE("it ignores flags it does not know: the name taken answers first");
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    SetLastError(0);
    EXPECT_FALSE(MoveFileExA(c.from, c.to, c.flags));
    EXPECT_EQ(GetLastError(), c.error);
    EXPECT_EQ(ReadText("a.tmp"), "a");
    EXPECT_EQ(ReadText("b.bmp"), "b");
  }
}

}  // namespace
