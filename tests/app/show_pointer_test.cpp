// ShowPointer: shown or hidden in one call, whatever the platform's display count was.
#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace {

// The display count, read by moving it and back.
int DisplayCount() {
  int count = ShowCursor(TRUE) - 1;
  ShowCursor(FALSE);
  return count;
}

TEST(ShowPointer, ShowsAndHidesFromAnyCount) {
  for (int start : {-5, -1, 0, 3}) {
    while (DisplayCount() < start) ShowCursor(TRUE);
    while (DisplayCount() > start) ShowCursor(FALSE);
    ShowPointer(true);
    EXPECT_GE(DisplayCount(), 0) << start;
    EXPECT_EQ(DisplayCount(), start < 0 ? 0 : start + 1) << start;
    ShowPointer(false);
    EXPECT_LT(DisplayCount(), 0) << start;
  }
}

}  // namespace
