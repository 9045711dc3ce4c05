// Our layer's wsprintfA into an array: the text is cut at the array's end. The platform's
// writes past it, so this runs on our layer only.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "platform.h"

namespace {

// A destination array is never overrun, whatever the arguments: the text is cut.
TEST(Format, NeverWritesPastAnArrayDestination) {
  struct {
    char buffer[16];
    char guard[16];
  } area;
  memset(area.guard, 'G', sizeof area.guard);
  std::string longText(300, 'x');
  int n = wsprintfA(area.buffer, "step %s", longText.c_str());
  EXPECT_EQ(n, 15);
  EXPECT_EQ(std::string(area.buffer), "step " + std::string(10, 'x'));
  EXPECT_EQ(std::string(area.guard, sizeof area.guard), std::string(16, 'G'));
}

}  // namespace
