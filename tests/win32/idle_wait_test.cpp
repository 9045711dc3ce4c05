// While no window is active, an empty peek waits for the next event or timer instead of
// returning at once, and ends as soon as one comes. The waits' bound is set far above the
// deadlines checked here, so a wait that does not end early fails them.
#include <gtest/gtest.h>
#include <time.h>

#include <thread>

#include "both/test_window.h"
#include "testing/seam.h"

namespace {

const DWORD LongBound = 60000;              // milliseconds
const long long Deadline = 10000000000LL;   // ns: far below the bound, far above any wake-up

long long Nanoseconds(clockid_t clock) {
  timespec t;
  clock_gettime(clock, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

class IdleWait : public testing::Test {
 protected:
  void SetUp() override {
    TestUseRealClock();
    TestSetIdleWait(LongBound);
    window = MakeTestWindow();
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOW);
  }
  // Minimised by the host, and the WM_ACTIVATE that says so taken.
  void Minimise() {
    TestInjectMinimise(window);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
    ASSERT_EQ(m.message, (UINT)WM_ACTIVATE);
  }
  // Peeks once; returns how long it took, in ns.
  long long TimedPeek(BOOL* got, MSG* m) {
    long long start = Nanoseconds(CLOCK_MONOTONIC);
    *got = PeekMessageA(m, NULL, 0, 0, PM_REMOVE);
    return Nanoseconds(CLOCK_MONOTONIC) - start;
  }
  HWND window = NULL;
};

TEST_F(IdleWait, AnActiveWindowsPeekReturnsAtOnce) {
  BOOL got;
  MSG m;
  EXPECT_LT(TimedPeek(&got, &m), Deadline);
  EXPECT_FALSE(got);
}

// The seam's time does not move on while the host waits: on it, peeks never wait.
TEST_F(IdleWait, OnTheSeamsClockAMinimisedPeekReturnsAtOnce) {
  Minimise();
  TestSetClock(1000, 1);
  BOOL got;
  MSG m;
  EXPECT_LT(TimedPeek(&got, &m), Deadline);
  EXPECT_FALSE(got);
}

struct NoFrames {
  const char* name;
  void (*make)(HWND window);
};

class IdleWaitWithoutFrames : public IdleWait, public testing::WithParamInterface<NoFrames> {};

// With nothing to come, the peek waits out its bound, asleep.
TEST_P(IdleWaitWithoutFrames, AnEmptyPeekWaitsItsBoundAsleep) {
  TestSetIdleWait(300);
  GetParam().make(window);
  TakeAllMessages();
  BOOL got;
  MSG m;
  long long cpu = Nanoseconds(CLOCK_THREAD_CPUTIME_ID);
  long long took = TimedPeek(&got, &m);
  cpu = Nanoseconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
  EXPECT_FALSE(got);
  EXPECT_GE(took, 299000000LL);  // 300 ticks of the millisecond clock
  EXPECT_LT(took, Deadline);
  EXPECT_LT(cpu, took / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, IdleWaitWithoutFrames,
    testing::Values(NoFrames{"MinimisedByTheHost", [](HWND w) { TestInjectMinimise(w); }},
                    NoFrames{"MinimisedByTheProgram", [](HWND w) { ShowWindow(w, SW_MINIMIZE); }},
                    NoFrames{"Hidden", [](HWND w) { ShowWindow(w, SW_HIDE); }}),
    [](const testing::TestParamInfo<NoFrames>& info) { return std::string(info.param.name); });

struct Arrival {
  const char* name;
  void (*inject)(HWND window);
  UINT message;
};

class IdleWaitForInput : public IdleWait, public testing::WithParamInterface<Arrival> {};

// Input made on another thread while the peek waits ends the wait with its message.
TEST_P(IdleWaitForInput, EndsTheWaitWithItsMessage) {
  Minimise();
  HWND w = window;
  void (*inject)(HWND) = GetParam().inject;
  std::thread user([w, inject] {
    timespec pause = {0, 100000000};  // the peek is waiting by then, most likely
    nanosleep(&pause, NULL);
    inject(w);
  });
  BOOL got;
  MSG m;
  long long took = TimedPeek(&got, &m);
  user.join();
  EXPECT_LT(took, Deadline);
  ASSERT_TRUE(got);
  EXPECT_EQ(m.message, GetParam().message);
  EXPECT_EQ(m.hwnd, window);
}

INSTANTIATE_TEST_SUITE_P(
    Input, IdleWaitForInput,
    testing::Values(Arrival{"Restore", [](HWND w) { TestInjectRestore(w); }, WM_ACTIVATE},
                    Arrival{"Esc", [](HWND w) { TestInjectKey(w, VK_ESCAPE, true); }, WM_KEYDOWN},
                    Arrival{"Close", [](HWND w) { TestInjectClose(w); }, WM_CLOSE}),
    [](const testing::TestParamInfo<Arrival>& info) { return std::string(info.param.name); });

// The wait ends when the next timer is due, not at its bound.
TEST_F(IdleWait, EndsWhenTheNextTimerIsDue) {
  Minimise();
  ASSERT_EQ(SetTimer(window, 7, 200, NULL), (UINT_PTR)7);
  BOOL got;
  MSG m;
  long long took = TimedPeek(&got, &m);
  KillTimer(window, 7);
  ASSERT_TRUE(got);
  EXPECT_EQ(m.message, (UINT)WM_TIMER);
  EXPECT_EQ(m.wParam, (WPARAM)7);
  EXPECT_GE(took, 198000000LL);  // due 200 ticks after it was set
  EXPECT_LT(took, Deadline);
}

}  // namespace
