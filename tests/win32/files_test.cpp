#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "both/file_calls_fixture.h"
#include "platform.h"
#include "win32/win32_state.h"

namespace {

// Each test works in a fresh directory of its own, left before it is removed.
class Files : public FileCalls {};

// An open that would wait for ever ends the test program instead of hanging it.
struct Deadline {
  Deadline() { alarm(20); }
  ~Deadline() { alarm(0); }
};







// Only regular files are read: a named pipe (which would wait for a writer, or read for ever),
// a device and a directory are refused at once, as the same error. A pipe nobody reads is
// refused for writing rather than waited on.
struct NotAFile {
  const char* what;
  std::function<int()> make;  // makes "data/star.bmp"; a descriptor to keep open meanwhile, or -1
  DWORD access;
};

void PrintTo(const NotAFile& kind, std::ostream* out) { *out << kind.what; }

int Pipe() { return mkfifo("data/star.bmp", 0644) == 0 ? -1 : -2; }

// A pipe whose writer is there and never writes: an open that waited would succeed, a read hang.
int PipeWithAWriter() {
  mkfifo("data/star.bmp", 0644);
  int reader = open("data/star.bmp", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  int writer = open("data/star.bmp", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  close(reader);
  return writer;
}

class FilesNotRegular : public Files, public testing::WithParamInterface<NotAFile> {};

TEST_P(FilesNotRegular, AreRefusedWithoutWaiting) {
  ASSERT_EQ(mkdir("data", 0755), 0);
  int kept = GetParam().make();
  ASSERT_NE(kept, -2);
  Deadline deadline;
  SetLastError(0);
  EXPECT_EQ(CreateFileA("data\\star.bmp", GetParam().access, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
  if (kept >= 0) close(kept);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FilesNotRegular,
    testing::Values(NotAFile{"pipe without a writer", Pipe, GENERIC_READ},
                    NotAFile{"pipe with a writer", PipeWithAWriter, GENERIC_READ},
                    NotAFile{"endless device", [] { return symlink("/dev/zero", "data/star.bmp") == 0 ? -1 : -2; },
                             GENERIC_READ},
                    NotAFile{"directory", [] { return mkdir("data/star.bmp", 0755) == 0 ? -1 : -2; }, GENERIC_READ},
                    NotAFile{"directory for writing", [] { return mkdir("data/star.bmp", 0755) == 0 ? -1 : -2; },
                             GENERIC_WRITE},
                    NotAFile{"pipe nobody reads", Pipe, GENERIC_WRITE}),
    [](const testing::TestParamInfo<NotAFile>& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// A write the system refuses is a failed call with the count written and the reason; the
// file-size limit does not end the process.
TEST_F(Files, RefusedWritesFailWithTheirError) {
  char block[4096] = {};
  HANDLE full = CreateFileA("/dev/full", GENERIC_WRITE, FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
  ASSERT_NE(full, INVALID_HANDLE_VALUE);
  DWORD written = 1;
  EXPECT_FALSE(WriteFile(full, block, sizeof block, &written, NULL));
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_DISK_FULL);
  CloseHandle(full);

  HANDLE f = CreateFileA("screen.bmp", GENERIC_WRITE, FILE_SHARE_READ, NULL, CREATE_ALWAYS, 0, NULL);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = {1000, old.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  BOOL done = WriteFile(f, block, sizeof block, &written, NULL);
  DWORD error = GetLastError();
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(done);
  EXPECT_EQ(written, 1000u);
  EXPECT_EQ(error, (DWORD)ERROR_FILE_TOO_LARGE);
  CloseHandle(f);
}

// The rename replaces the name in one step; a link at the new name is replaced, not followed.
TEST_F(Files, MoveFileExReplacesTheNameNeverWhatALinkPointsTo) {
  WriteText("victim.bmp", "victim");
  ASSERT_EQ(symlink("victim.bmp", "screen.bmp"), 0);
  WriteText("new.tmp", "new");
  ASSERT_TRUE(MoveFileExA("new.tmp", "screen.bmp", MOVEFILE_REPLACE_EXISTING));
  struct stat info;
  ASSERT_EQ(lstat("screen.bmp", &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(ReadText("screen.bmp"), "new");
  EXPECT_EQ(ReadText("victim.bmp"), "victim");
  EXPECT_NE(access("new.tmp", F_OK), 0);

  // A dangling link is replaced too: nothing appears where it pointed.
  ASSERT_EQ(mkdir("elsewhere", 0755), 0);
  ASSERT_EQ(symlink("elsewhere/made.bmp", "dangling.bmp"), 0);
  WriteText("new.tmp", "new");
  ASSERT_TRUE(MoveFileExA("new.tmp", "dangling.bmp", MOVEFILE_REPLACE_EXISTING));
  EXPECT_NE(access("elsewhere/made.bmp", F_OK), 0);
  EXPECT_EQ(ReadText("dangling.bmp"), "new");
}


TEST_F(Files, DeleteFileRemovesALinkNotItsTarget) {
  WriteText("victim.bmp", "victim");
  ASSERT_EQ(symlink("victim.bmp", "link.bmp"), 0);
  EXPECT_TRUE(DeleteFileA("link.bmp"));
  EXPECT_NE(access("link.bmp", F_OK), 0);
  EXPECT_EQ(ReadText("victim.bmp"), "victim");
  SetLastError(0);
  EXPECT_FALSE(DeleteFileA("link.bmp"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(mkdir("folder", 0755), 0);
  EXPECT_FALSE(DeleteFileA("folder"));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
}

// With standard descriptors closed, whatever is opened next would take their numbers and receive
// what libraries write to standard error. Each closed one is opened on /dev/null; open ones stay.
TEST(StandardDescriptors, ClosedOnesAreOpenedOnDevNull) {
  struct stat null;
  ASSERT_EQ(stat("/dev/null", &null), 0);
  for (int closedSet : {0b111, 0b100, 0b010, 0b101, 0b001}) {
    SCOPED_TRACE(closedSet);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int keep = fcntl(1, F_DUPFD, 10);  // the original standard output, to compare with
      for (int fd = 0; fd <= 2; fd++)
        if (closedSet & (1 << fd)) close(fd);
      OpenStandardDescriptors();
      for (int fd = 0; fd <= 2; fd++) {
        struct stat info;
        if (fstat(fd, &info) != 0) _exit(10 + fd);
        bool onNull = S_ISCHR(info.st_mode) && info.st_rdev == null.st_rdev;
        if ((closedSet & (1 << fd)) && !onNull) _exit(20 + fd);
      }
      struct stat original, out;
      if (!(closedSet & 2) && (fstat(keep, &original) != 0 || fstat(1, &out) != 0 || original.st_ino != out.st_ino))
        _exit(30);
      int next = open("/dev/null", O_RDONLY);
      _exit(next > 2 ? 0 : 40);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

}  // namespace
