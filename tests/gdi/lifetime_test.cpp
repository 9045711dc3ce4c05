// The drawing service's handles and lifetime: deleted fonts and contexts stay deleted even where
// a new one takes their memory, PlatformStop releases what was left, and allocations that fail
// make their call fail.
#include <gtest/gtest.h>

#include <memory>

#include "canvas.h"
#include "gdi/fonts.h"
#include "platform_entry.h"
#include "testing/seam.h"

namespace {

TEST(GdiLifetime, ADeletedFontStaysDeletedWhenTheNextFontIsMade) {
  Canvas c(32, 32, 16);
  for (int round = 0; round < 8; round++) {
    HFONT old = SystemFont(12);
    ASSERT_NE(old, nullptr);
    ASSERT_TRUE(DeleteObject(old));
    HFONT next = SystemFont(20);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, old);
    EXPECT_EQ(SelectObject(c.dc, old), nullptr);  // refused: nothing selected
    EXPECT_NE(SelectObject(c.dc, next), nullptr);
    DeleteObject(next);
  }
}

TEST(GdiLifetime, ADeletedContextStaysDeletedWhenTheNextContextIsMade) {
  for (int round = 0; round < 8; round++) {
    HDC old;
    {
      Canvas first(8, 8, 16);
      old = first.dc;
    }
    Canvas next(8, 8, 16);
    EXPECT_NE(next.dc, old);
    EXPECT_EQ(SetBkColor(old, RGB(1, 2, 3)), CLR_INVALID);
    EXPECT_FALSE(TextOutA(old, 0, 0, "x", 1));
    EXPECT_NE(SetBkColor(next.dc, RGB(1, 2, 3)), CLR_INVALID);
  }
}

// A large height's glyphs belong to its font; left undeleted, PlatformStop gives them back,
// with the kept glyphs and the contexts, and text draws again afterwards.
TEST(GdiLifetime, PlatformStopReleasesFontsAndContextsAndTextDrawsAgain) {
  auto c = std::make_unique<Canvas>(64, 64, 16);
  HFONT large = SystemFont(600);
  ASSERT_NE(large, nullptr);
  SelectObject(c->dc, large);
  ASSERT_TRUE(TextOutA(c->dc, 0, 0, "W", 1));
  HDC left = c->dc;
  ASSERT_GT(FontGlyphBytes(), 0u);

  PlatformStop();

  EXPECT_EQ(FontGlyphBytes(), 0u);
  EXPECT_EQ(FindFont(large), nullptr);
  EXPECT_EQ(FindContext(left), nullptr);
  c.reset();  // deleting a context that is gone already does nothing
  Canvas again(64, 64, 16);
  ASSERT_TRUE(TextOutA(again.dc, 0, 0, "W", 1));
  EXPECT_NE(again.Box(0)[2], -1);  // the default font drew ink
}

TEST(GdiLifetime, CallsThatAllocateFailCleanlyWhenMemoryRunsOut) {
  HFONT font = NULL;
  EXPECT_GT(TestSweepAllocationFailures([&] { return (font = SystemFont(14)) != NULL; },
                                        [&](bool made) {
                                          if (made) DeleteObject(font);
                                        }),
            0);

  HDC dc = NULL;
  std::vector<BYTE> pixels(64 * 64 * 2);
  PixelBuffer buffer{pixels.data(), 64, 64, 128, 16, NULL};
  EXPECT_GT(TestSweepAllocationFailures([&] { return (dc = CreateBufferContext(buffer)) != NULL; },
                                        [&](bool made) {
                                          if (made) DeleteBufferContext(dc);
                                        }),
            0);

  // The first text of a height renders its glyphs: a run that cannot keep one draws nothing
  // and the next draws it whole.
  Canvas c(64, 32, 16);
  HFONT text = SystemFont(18);
  SelectObject(c.dc, text);
  EXPECT_GT(TestSweepAllocationFailures([&] { return TextOutA(c.dc, 0, 0, "Fps", 3) != 0; }, [](bool) {}), 0);
  Canvas fresh(64, 32, 16);
  HFONT same = SystemFont(18);
  SelectObject(fresh.dc, same);
  ASSERT_TRUE(TextOutA(fresh.dc, 0, 0, "Fps", 3));
  EXPECT_EQ(c.pixels, fresh.pixels);
  DeleteObject(text);
  DeleteObject(same);
}

}  // namespace
