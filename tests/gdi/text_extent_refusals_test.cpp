// Our layer's GetTextExtentPoint32A refuses what it cannot measure: no text for a length, a
// negative length, no size to fill, a handle that is not a context. The platform's reads or
// writes through such arguments, so this runs on our layer only.
#include <gtest/gtest.h>

#include "canvas.h"

namespace {

TEST(TextExtents, BadCallsAreRefused) {
  Canvas c(16, 16, 16);
  HFONT font = SystemFont(12);
  SelectObject(c.dc, font);
  SIZE size = {-1, -1};
  ASSERT_TRUE(GetTextExtentPoint32A(c.dc, "", 0, &size));
  EXPECT_EQ(size.cy, 12);
  EXPECT_FALSE(GetTextExtentPoint32A(c.dc, NULL, 3, &size));
  EXPECT_FALSE(GetTextExtentPoint32A(c.dc, "ab", -1, &size));
  EXPECT_FALSE(GetTextExtentPoint32A(c.dc, "ab", 2, NULL));
  EXPECT_FALSE(GetTextExtentPoint32A((HDC)0x1234, "ab", 2, &size));
  DeleteObject(font);
}

}  // namespace
