// The service's lifetime and its handles: what PlatformStop releases, the service starting
// again after it, stale handles refused even where a new object took the old one's memory,
// and allocations that fail making their call fail.
#include <dirent.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform_entry.h"
#include "both/test_window.h"
#include "testing/seam.h"
#include "win32/service_parts.h"

namespace {

// The process's open descriptors.
int OpenDescriptors() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d) != NULL) n++;
    closedir(d);
  }
  return n;
}

class Lifetime : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/lifetime_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    WriteText("a.txt", "first");
    WriteText("b.txt", "second");
  }
  void TearDown() override { (void)system(("rm -rf " + dir_).c_str()); }

  static void WriteText(const char* name, const std::string& text) {
    HANDLE f = CreateFileA(name, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(f, text.data(), (DWORD)text.size(), &written, NULL));
    ASSERT_TRUE(CloseHandle(f));
  }
  static HANDLE Open(const char* name) { return CreateFileA(name, GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL); }
  static std::string ReadAll(HANDLE f) {
    char buffer[64];
    DWORD got = 0;
    if (!ReadFile(f, buffer, sizeof buffer, &got, NULL)) return "(refused)";
    return std::string(buffer, got);
  }

  std::string dir_;
};

// A closed file's handle is refused though the next file's record may take its memory: it
// reads nothing of the new file, which reads its own.
TEST_F(Lifetime, AClosedFilesHandleStaysStaleWhenTheNextFileOpens) {
  for (int round = 0; round < 8; round++) {
    HANDLE old = Open("a.txt");
    ASSERT_NE(old, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(CloseHandle(old));
    HANDLE next = Open("b.txt");
    ASSERT_NE(next, INVALID_HANDLE_VALUE);
    EXPECT_NE(next, old);
    SetLastError(0);
    EXPECT_EQ(ReadAll(old), "(refused)");
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
    EXPECT_EQ(ReadAll(next), "second");
    EXPECT_FALSE(CloseHandle(old));
    EXPECT_TRUE(CloseHandle(next));
  }
}

TEST_F(Lifetime, ADestroyedWindowsHandleStaysStaleWhenTheNextWindowIsMade) {
  HWND old = MakeTestWindow();
  ASSERT_NE(old, nullptr);
  ASSERT_TRUE(DestroyWindow(old));
  HWND next = MakeTestWindow();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, old);
  EXPECT_FALSE(IsWindow(old));
  EXPECT_FALSE(PostMessageA(old, WM_CHAR, 0, 0));
  EXPECT_TRUE(IsWindow(next));
}

// What a program leaves goes with the service: windows, files and their descriptors, mapped
// views, timers, queued messages and the quit message; afterwards the service starts afresh.
TEST_F(Lifetime, PlatformStopReleasesWhatWasLeftAndTheServiceStartsAgain) {
  int descriptorsBefore = OpenDescriptors();
  HWND window = MakeTestWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(ShowWindow(window, SW_SHOW) == FALSE);
  ASSERT_NE(SetTimer(window, 1, 10, NULL), 0u);
  ASSERT_TRUE(PostMessageA(window, WM_CHAR, 'x', 0));
  PostQuitMessage(3);
  HANDLE file = Open("a.txt");
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  HANDLE mapping = CreateFileMappingA(file, NULL, PAGE_READONLY, 0, 0, NULL);
  ASSERT_NE(mapping, nullptr);
  ASSERT_NE(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0), nullptr);
  EXPECT_GT(OpenDescriptors(), descriptorsBefore);
  ShowCursor(FALSE);

  PlatformStop();

  EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(ReadAll(file), "(refused)");
  EXPECT_FALSE(CloseHandle(mapping));
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));  // no message, no quit, no timer
  EXPECT_EQ(ShowCursor(TRUE), 1);                          // the counter starts at 0 again

  HWND again = MakeTestWindow();  // the class is registered anew
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(IsWindow(again));
  EXPECT_EQ(TestWindowMessages.size(), 1u);  // WM_CREATE
  HANDLE reopened = Open("b.txt");
  EXPECT_EQ(ReadAll(reopened), "second");
  EXPECT_TRUE(CloseHandle(reopened));
}

// Each call that allocates is run with its first, second, ... allocation failing: each run
// fails as the call documents it, throws nothing and leaves nothing behind (the sanitizer
// build's leak check sees what a failed run left), and a later call works.
struct AllocatingCall {
  const char* name;
  std::function<bool()> call;
  std::function<void(bool)> undo;
};

void PrintTo(const AllocatingCall& c, std::ostream* out) { *out << c.name; }

class AllocatingCalls : public Lifetime, public testing::WithParamInterface<AllocatingCall> {};

TEST_P(AllocatingCalls, FailCleanlyWhenMemoryRunsOut) {
  const AllocatingCall& c = GetParam();
  int failures = TestSweepAllocationFailures(c.call, c.undo);
  EXPECT_GT(failures, 0);  // the call allocates, and each failing run reported its failure
  EXPECT_TRUE(c.call());
  c.undo(true);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

bool Register(const char* name) {
  WNDCLASSA c = {};
  c.lpfnWndProc = Procedure;
  c.lpszClassName = name;
  return RegisterClassA(&c) != 0;
}

HWND WindowOf(const char* className) {
  return CreateWindowExA(0, className, "x", WS_POPUP, 0, 0, 16, 16, NULL, NULL, NULL, NULL);
}

HWND Window() {
  Register("alloc");
  return WindowOf("alloc");
}

// The window an earlier run made, or NULL.
HWND HandleOfFirstWindow() {
  HWND windows[1];
  return LiveWindows(windows, 1) == 1 ? windows[0] : NULL;
}

HANDLE OpenFile() { return CreateFileA("a.txt", GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL); }

const AllocatingCall Calls[] = {
    {"RegisterClassA",
     [] {
       // Names too long to be kept inside the string, a new one for each class that is made.
       static int made = 0;
       char name[80];
       snprintf(name, sizeof name, "a class with a name too long to be stored in place %d", made);
       bool registered = Register(name);
       made += registered;
       return registered;
     },
     [](bool) {}},
    {"CreateWindowExA",
     [] {
       Register("window");
       HWND w = WindowOf("window");
       if (w == NULL) return false;
       return DestroyWindow(w) != 0;
     },
     [](bool) {}},
    {"PostMessageA", [] { return PostMessageA(NULL, WM_CHAR, 1, 2) != 0; },
     [](bool posted) {
       MSG m;
       if (posted) {
         ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
       }
     }},
    {"SetTimer", [] { return SetTimer(NULL, 0, 10, NULL) != 0; }, [](bool) {}},
    {"CreateFileA",
     [] {
       HANDLE f = OpenFile();
       if (f == INVALID_HANDLE_VALUE) {
         EXPECT_EQ(GetLastError(), (DWORD)ERROR_NOT_ENOUGH_MEMORY);
         return false;
       }
       return CloseHandle(f) != 0;
     },
     [](bool) {}},
    {"CreateFileMappingA and MapViewOfFile",
     [] {
       HANDLE f = OpenFile();
       if (f == INVALID_HANDLE_VALUE) return false;
       HANDLE mapping = CreateFileMappingA(f, NULL, PAGE_READONLY, 0, 0, NULL);
       const void* view = mapping ? MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0) : NULL;
       bool mapped = view != NULL && UnmapViewOfFile(view);
       if (mapping) CloseHandle(mapping);
       CloseHandle(f);
       return mapped;
     },
     [](bool) {}},
    {"PeekMessageA taking typed input",
     [] {
       HWND window = HandleOfFirstWindow();
       if (window == NULL) window = Window();
       if (window == NULL) return false;
       TestInjectText(window, "q");
       MSG m;
       return PeekMessageA(&m, NULL, 0, 0, PM_REMOVE) && m.message == WM_CHAR && m.wParam == 'q';
     },
     [](bool) {}},
};

INSTANTIATE_TEST_SUITE_P(Win32, AllocatingCalls, testing::ValuesIn(Calls));

}  // namespace
