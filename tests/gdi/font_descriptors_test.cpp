// Our layer's fonts when the process has no descriptor left: a layer-only test (it sets the
// process's open-file limit and reads what the layer says on stderr).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canvas.h"

namespace {

// With no descriptor left (the open-file limit reached), a face cannot be opened: its text is
// left out and that is said once, on stderr; once descriptors are free again, text draws.
TEST(Text, AFaceThatCannotBeOpenedIsReportedOnce) {
  Canvas c(60, 20, 16);
  SetBkMode(c.dc, TRANSPARENT);
  SetTextColor(c.dc, RGB(255, 255, 255));
  auto inked = [&](int height) {
    c.FillWith(0);
    HFONT font = SystemFont(height);
    HGDIOBJ old = SelectObject(c.dc, font);
    TextOutA(c.dc, 0, 0, "Ab", 2);
    SelectObject(c.dc, old);
    DeleteObject(font);
    return c.Box(0)[2] >= 0;
  };
  ASSERT_TRUE(inked(12));  // the font's file is found (and known) while descriptors are free
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  struct rlimit low = {64, saved.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  testing::internal::CaptureStderr();  // its file is open before the descriptors run out
  std::vector<int> taken;
  for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;) taken.push_back(fd);
  bool drawn13 = inked(13), drawn14 = inked(14);
  std::string said = testing::internal::GetCapturedStderr();
  for (int fd : taken) close(fd);
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_FALSE(drawn13);
  EXPECT_FALSE(drawn14);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("text is not drawn: the font "), std::string::npos) << said;
  EXPECT_NE(said.find("Too many open files"), std::string::npos) << said;
  EXPECT_TRUE(inked(15));
}

}  // namespace
