/*
 * Writes bitmap files byte by byte, loads them as surfaces and checks the pixels that come out,
 * then goes the other way and checks the bytes of saved screenshots. Tests that need a screen call
 * StartDisplay or InitDirectDraw first, since pixel values depend on the display's depth and, at 8
 * bits, on its palette. Expected values are raw surface pixels on the loading side and file fields
 * at fixed offsets on the saving side. The files hold rows bottom first and colours as blue,
 * green, red, so many checks index from the end of the file or swap channels.
 */
#include "video_fixture.h"

namespace {

// A 3 by 2 image: magenta, red, a near-magenta / white, black, grey, in each depth's layout.
std::vector<std::vector<BYTE>> SampleRows(int bits) {
  // The third colour is one step of 5-bit blue away from magenta: 247 >> 3 is 30, while 255 >> 3
  // is 31. The grey 15 becomes 1 in 5 bits but 3 in 6 bits, which is what tells the two green
  // depths apart later.
  struct Rgb { BYTE r, g, b; };
  const Rgb colours[2][3] = {{{255, 0, 255}, {255, 0, 0}, {255, 0, 247}}, {{255, 255, 255}, {0, 0, 0}, {15, 15, 15}}};
  std::vector<std::vector<BYTE>> rows;
  for (auto& line : colours) {
    std::vector<BYTE> row;
    for (const Rgb& c : line) {
      if (bits == 16) {
        // Red goes to bits 10 to 14, green to 5 to 9 and blue to 0 to 4, with the low byte stored
        // first: magenta is 0x7C1F, stored as 1F 7C.
        unsigned p = (c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3);
        row.push_back((BYTE)p), row.push_back((BYTE)(p >> 8));
      } else {
        row.push_back(c.b), row.push_back(c.g), row.push_back(c.r);
        if (bits == 32) row.push_back(0);
      }
    }
    // Rows are listed top first and without padding; the loading test finds the first one at y = 0
    // of the surface.
    rows.push_back(row);
  }
  return rows;
}

TEST_F(VideoTest, LoadsEveryDepthConvertedToTheDisplay) {
  StartDisplay(16);
  for (int bits : {16, 24, 32}) {
    SCOPED_TRACE(bits);
    WriteBytesFile("data/sheet.bmp", BitmapFile(3, 2, bits, SampleRows(bits)));
    IDirectDrawSurface7* s = LoadBitmapSurface("data\\sheet.bmp");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SurfacePixel(s, 0, 0), 0xF81Fu);  // exactly the key
    EXPECT_EQ(SurfacePixel(s, 1, 0), 0xF800u);
    EXPECT_EQ(SurfacePixel(s, 0, 1), 0xFFFFu);
    EXPECT_EQ(SurfacePixel(s, 1, 1), 0u);
    // Grey 15 from a 24-bit or 32-bit file gives red 1, green 3, blue 1, or 0x0861. From a 16-bit
    // file green is 1, widened to 8 and cut to 6 bits as 2, hence 0x0841.
    EXPECT_EQ(SurfacePixel(s, 2, 1), bits == 16 ? 0x0841u : 0x0861u);  // 5-5-5 files keep 5 bits of green
    // The loaded surface must carry magenta as its source colour key, in the display's own 5-6-5
    // form, so that it matches the pixel at (0, 0) exactly.
    DDCOLORKEY key;
    EXPECT_EQ(s->GetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
    EXPECT_EQ(key.dwColorSpaceLowValue, 0xF81Fu);
    s->Release();
  }
}

TEST_F(VideoTest, EightBitSheetGoesThroughItsOwnTable) {
  StartDisplay(32);
  WriteBytesFile("data/sheet.bmp", BitmapFile(2, 1, 8, {{254, 10}}));
  IDirectDrawSurface7* s = LoadBitmapSurface("data\\sheet.bmp");
  ASSERT_NE(s, nullptr);
  // The two results show what the helper's default table holds: magenta at entry 254, and (10,
  // 245, 5) at entry 10.
  EXPECT_EQ(SurfacePixel(s, 0, 0), 0xFF00FFu);
  EXPECT_EQ(SurfacePixel(s, 1, 0), 0x0AF505u);
  s->Release();
}

TEST_F(VideoTest, EightBitSheetOnEightBitDisplayTakesNearestEntries) {
  StartDisplay(8);
  std::vector<BYTE> table(1024, 0);
  // A table entry is four bytes in the order blue, green, red, unused, so byte 6 is the red of
  // entry 1. All the other entries stay black.
  table[4 * 1 + 2] = 250;  // entry 1: nearly red
  WriteBytesFile("data/sheet.bmp", BitmapFile(2, 1, 8, {{1, 0}}, table));
  IDirectDrawSurface7* s = LoadBitmapSurface("data\\sheet.bmp");
  ASSERT_NE(s, nullptr);
  // The display palette's entry i is (i, 255 - i, i / 2); by squared distance (250, 0, 0) is
  // nearest to entry 225 and black to entry 113.
  EXPECT_EQ(SurfacePixel(s, 0, 0), 225u);
  // Entry 113 is (113, 142, 56), at squared distance 36069 from black; its closest rival, entry
  // 115 at (115, 140, 57), is at 36074. A small change in the distance formula or in rounding
  // would therefore pick another entry.
  EXPECT_EQ(SurfacePixel(s, 1, 0), 113u);
  s->Release();
}

TEST_F(VideoTest, MissingFileGivesNothingSilently) {
  StartDisplay(16);
  EXPECT_EQ(LoadBitmapSurface("data\\none.bmp"), nullptr);
  // Values that no file supplies, so the checks below prove that a failed call leaves both
  // arguments untouched.
  int w = 7, h = 9;
  EXPECT_FALSE(GetBitmapSize(w, h, "data\\none.bmp"));
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 9);
  EXPECT_TRUE(TestMessageBoxes().empty());
}

TEST_F(VideoTest, GetBitmapSizeReturnsTheFieldsAsStored) {
  std::vector<BYTE> f = BitmapFile(5, 3, 24, std::vector<std::vector<BYTE>>(3, std::vector<BYTE>(15)));
  // Offset 22 is the height field, and a negative height marks rows stored top first. The sign has
  // to reach the caller, and no display is set up because the call works on the file alone.
  Put32(f, 22, (unsigned)-3);
  WriteBytesFile("x.bmp", f);
  int w = 0, h = 0;
  EXPECT_TRUE(GetBitmapSize(w, h, "x.bmp"));
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, -3);
}

// One way to damage a well-formed file: the function edits the bytes in place, and the name also
// becomes the suffix of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Malformed {
  const char* name;
  void (*spoil)(std::vector<BYTE>&);
};

class MalformedBitmaps : public VideoTest, public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedBitmaps, AreRefused) {
  StartDisplay(16);
  // The starting file is valid: 54 bytes of headers and four rows of 12 bytes, which need no
  // padding, 102 bytes in all. Each case's damage is measured against that size.
  std::vector<BYTE> f = BitmapFile(4, 4, 24, std::vector<std::vector<BYTE>>(4, std::vector<BYTE>(12, 7)));
  GetParam().spoil(f);
  WriteBytesFile("bad.bmp", f);
  // Taken after the display is up, so that its own surfaces are counted on both sides of the
  // comparison.
  DWORD used = TestVideoMemoryUsed();
  EXPECT_EQ(LoadBitmapSurface("bad.bmp"), nullptr);
  EXPECT_EQ(TestVideoMemoryUsed(), used);  // no surface was made
  // A file left open would show as a leaked handle record in the sanitizer build.
}

// Offsets used by the cases: 10 start of the rows, 14 header size, 18 width, 22 height, 28 bits
// per pixel, 30 compression, 34 image size, 46 colours used. A header size of 12 means the old
// core header, whose 16-bit height lies at 20; there the upper half of the 32-bit width 4 is
// found, which is 0. Four bits need a 64-byte table, which would end at 118, past the 102 bytes.
// Rows starting at 60 would end at 108.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedBitmaps,
    ::testing::Values(Malformed{"Empty", [](std::vector<BYTE>& f) { f.clear(); }},
                      Malformed{"HeadersCut", [](std::vector<BYTE>& f) { f.resize(40); }},
                      Malformed{"RowsCut", [](std::vector<BYTE>& f) { f.resize(f.size() - 1); }},
                      Malformed{"ZeroWidth", [](std::vector<BYTE>& f) { Put32(f, 18, 0); }},
                      Malformed{"ZeroHeight", [](std::vector<BYTE>& f) { Put32(f, 22, 0); }},
                      Malformed{"NegativeWidth", [](std::vector<BYTE>& f) { Put32(f, 18, (unsigned)-4); }},
                      Malformed{"HugeWidth", [](std::vector<BYTE>& f) { Put32(f, 18, 0x40000000); }},
                      Malformed{"HugeHeight", [](std::vector<BYTE>& f) { Put32(f, 22, 0x7FFFFFFF); }},
                      Malformed{"TwoBits", [](std::vector<BYTE>& f) { Put16(f, 28, 2); }},
                      Malformed{"FourBitsTableCut", [](std::vector<BYTE>& f) { Put16(f, 28, 4); }},
                      Malformed{"SixtyFourBits", [](std::vector<BYTE>& f) { Put16(f, 28, 64); }},
                      Malformed{"ZeroBits", [](std::vector<BYTE>& f) { Put16(f, 28, 0); }},
                      Malformed{"HugeDepth", [](std::vector<BYTE>& f) { Put16(f, 28, 30000); }},
                      Malformed{"RunLengthOf24Bits", [](std::vector<BYTE>& f) { Put32(f, 30, 1); }},
                      Malformed{"BitfieldsOf24Bits", [](std::vector<BYTE>& f) { Put32(f, 30, 3); }},
                      Malformed{"Jpeg", [](std::vector<BYTE>& f) { Put32(f, 30, 4); }},
                      Malformed{"Png", [](std::vector<BYTE>& f) { Put32(f, 30, 5); }},
                      Malformed{"OtherCompression", [](std::vector<BYTE>& f) { Put32(f, 30, 6); }},
                      Malformed{"CoreHeaderOfZeroHeight", [](std::vector<BYTE>& f) { Put32(f, 14, 12); }},
                      Malformed{"HeaderOf16Bytes", [](std::vector<BYTE>& f) { Put32(f, 14, 16); }},
                      Malformed{"HeaderOf13Bytes", [](std::vector<BYTE>& f) { Put32(f, 14, 13); }},
                      Malformed{"HeaderPastTheFile", [](std::vector<BYTE>& f) { Put32(f, 14, 124); Put32(f, 10, 138); f.resize(100); }},
                      Malformed{"RowsInsideTheHeader", [](std::vector<BYTE>& f) { Put32(f, 14, 124); }},
                      Malformed{"RowsPastTheFile", [](std::vector<BYTE>& f) { Put32(f, 10, 60); }},
                      Malformed{"OffBitsPastTheFile", [](std::vector<BYTE>& f) { Put32(f, 10, 0xFFFFFFF0u); }},
                      Malformed{"TopDownRunLength", [](std::vector<BYTE>& f) {
                        // Run-length data can only be stored bottom row first, so the negative
                        // height is the fault here. One colour used keeps the table to 4 bytes,
                        // which the file does hold.
                        Put16(f, 28, 8), Put32(f, 30, 1), Put32(f, 22, (unsigned)-4), Put32(f, 34, 8), Put32(f, 46, 1);
                      }},
                      Malformed{"RunLengthWithoutSize", [](std::vector<BYTE>& f) {
                        // Run-length rows have no fixed length, so the size field is the one
                        // statement of how much data there is; here it is 0.
                        Put16(f, 28, 8), Put32(f, 30, 1), Put32(f, 34, 0), Put32(f, 46, 1);
                      }},
                      Malformed{"RunLengthSizePastTheFile", [](std::vector<BYTE>& f) {
                        // 100 bytes of data starting at 54 would end at 154, past the file's 102.
                        Put16(f, 28, 8), Put32(f, 30, 1), Put32(f, 34, 100), Put32(f, 46, 1);
                      }},
                      Malformed{"EightBitsWithoutTable", [](std::vector<BYTE>& f) { Put16(f, 28, 8); }}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

// Every field of a screenshot's two headers.
void ExpectScreenshotHeaders(const std::vector<BYTE>& f, unsigned bits, unsigned offBits, unsigned imageBytes) {
  // A failed assertion returns from this helper alone and the calling test goes on, so callers
  // check the file's exact size themselves before they index into the rows.
  ASSERT_GE(f.size(), 54u);
  EXPECT_EQ(f[0], 'B');
  EXPECT_EQ(f[1], 'M');
  EXPECT_EQ(Get32(f, 2), offBits + imageBytes);  // bfSize
  EXPECT_EQ(Get16(f, 6), 0u);                    // bfReserved1
  EXPECT_EQ(Get16(f, 8), 0u);                    // bfReserved2
  EXPECT_EQ(Get32(f, 10), offBits);
  EXPECT_EQ(Get32(f, 14), 40u);   // biSize
  EXPECT_EQ(Get32(f, 18), 800u);  // biWidth
  EXPECT_EQ(Get32(f, 22), 600u);  // biHeight: bottom row first
  EXPECT_EQ(Get16(f, 26), 1u);    // biPlanes
  EXPECT_EQ(Get16(f, 28), bits);
  EXPECT_EQ(Get32(f, 30), 0u);  // biCompression
  EXPECT_EQ(Get32(f, 34), imageBytes);
  for (size_t at = 38; at < 54; at += 4) EXPECT_EQ(Get32(f, at), 0u) << at;  // resolutions, colours used
}

// Screenshots: the headers as the format has them, rows bottom first.
TEST_F(VideoTest, SixteenBitScreenshotHeaderAndRows) {
  StartDisplay(16);
  FillSurface(pScreen, 0);
  SetSurfacePixel(pScreen, 0, 0, 0xF81F);    // top-left: magenta
  SetSurfacePixel(pScreen, 1, 599, 0x07E0);  // bottom row: full green
  // The exact size checked below, 54 + 800 * 600 * 2 = 960054, shows that the old contents are cut
  // off and not merely overwritten at the front.
  WriteBytesFile("screen.bmp", std::vector<BYTE>(2000000, 1));  // an older, larger file
  ASSERT_TRUE(SaveScreenBitmap(0, 0, ScreenWidth, ScreenHeight, pScreen, "screen.bmp"));
  std::vector<BYTE> f = ReadWholeFile("screen.bmp");
  ASSERT_EQ(f.size(), 960054u);
  ExpectScreenshotHeaders(f, 16, 54, 960000);
  // Rows in the file's 5-5-5 layout: the top row is the last.
  EXPECT_EQ(Get16(f, 54 + 599 * 1600), 0x7C1Fu);
  // The first row in the file is the screen's row 599, so its second pixel is (1, 599). Full green
  // shrinks from six bits, 0x07E0, to five, 0x03E0.
  EXPECT_EQ(Get16(f, 54 + 2), 0x03E0u);
}

TEST_F(VideoTest, EightBitScreenshotCarriesThePalette) {
  StartDisplay(8);
  FillSurface(pScreen, 3);
  SetSurfacePixel(pScreen, 0, 0, 254);
  ASSERT_TRUE(SaveScreenBitmap(0, 0, ScreenWidth, ScreenHeight, pScreen, "screen.bmp"));
  std::vector<BYTE> f = ReadWholeFile("screen.bmp");
  // 54 bytes of headers, 256 table entries of 4 bytes and 800 * 600 pixels: the rows start at
  // 1078.
  ASSERT_EQ(f.size(), 481078u);
  ExpectScreenshotHeaders(f, 8, 1078, 480000);
  for (int i = 0; i < 256; i++) {
    EXPECT_EQ(f[54 + 4 * i], PaletteEntries[i].peBlue);
    EXPECT_EQ(f[54 + 4 * i + 1], PaletteEntries[i].peGreen);
    EXPECT_EQ(f[54 + 4 * i + 2], PaletteEntries[i].peRed);
    EXPECT_EQ(f[54 + 4 * i + 3], 0);
  }
  EXPECT_EQ(f[1078 + 599 * 800], 254);
  EXPECT_EQ(f[1078], 3);
}

TEST_F(VideoTest, NarrowScreenshotRowsArePaddedWithZeros) {
  StartDisplay(16);
  FillSurface(pScreen, 0xFFFF);
  ASSERT_TRUE(SaveScreenBitmap(0, 0, 3, 2, pScreen, "screen.bmp"));
  std::vector<BYTE> f = ReadWholeFile("screen.bmp");
  // Three 16-bit pixels take 6 bytes and rows are rounded up to a multiple of 4, so each takes 8.
  ASSERT_EQ(f.size(), 54u + 2 * 8);
  for (int r = 0; r < 2; r++) {
    for (int i = 0; i < 3; i++) EXPECT_EQ(Get16(f, 54 + 8 * r + 2 * i), 0x7FFFu) << i;  // white in 5-5-5
    EXPECT_EQ(f[54 + 8 * r + 6], 0);
    EXPECT_EQ(f[54 + 8 * r + 7], 0);
  }
}

TEST_F(VideoTest, ScreenshotWritesOnlyWhatLiesOnTheSurface) {
  StartDisplay(16);
  FillSurface(pScreen, 0x001F);
  SetSurfacePixel(pScreen, 798, 598, 0xF800);
  ASSERT_TRUE(SaveScreenBitmap(798, 598, 10, 10, pScreen, "screen.bmp"));
  std::vector<BYTE> f = ReadWholeFile("screen.bmp");
  // Of the 10 by 10 asked for, columns 798 and 799 and rows 598 and 599 exist. The headers must
  // state the clipped 2 by 2, or a reader would expect rows that are not there.
  ASSERT_EQ(f.size(), 54u + 2 * 4);
  EXPECT_EQ(Get32(f, 18), 2u);
  EXPECT_EQ(Get32(f, 22), 2u);
  EXPECT_EQ(Get16(f, 54 + 4), 0x7C00u);  // (798, 598): the top row, stored last
  EXPECT_EQ(Get16(f, 54), 0x001Fu);
}

// A ScreenBits that no longer matches the surface: the file is the one of the surface's own
// depth, header and rows, and no row is read past the surface's.
struct DepthMismatch {
  int display, screenBits;
};

// The test framework finds this by argument lookup and shows a case as "16 as 24" instead of raw
// bytes.
void PrintTo(const DepthMismatch& m, std::ostream* out) { *out << m.display << " as " << m.screenBits; }

class ScreenshotDepths : public VideoTest, public ::testing::WithParamInterface<DepthMismatch> {};

TEST_P(ScreenshotDepths, FollowTheSurfaceNotScreenBits) {
  StartDisplay(GetParam().display);
  FillSurface(pScreen, 0x55);
  SetSurfacePixel(pScreen, 0, 0, 0x1234);
  SetSurfacePixel(pScreen, 799, 599, 0x4321);
  // The reference is saved while ScreenBits still agrees with the surface; the second save differs
  // from it in that one global. ScreenBits is put back straight afterwards.
  ASSERT_TRUE(SaveScreenBitmap(0, 0, ScreenWidth, ScreenHeight, pScreen, "true.bmp"));
  ScreenBits = GetParam().screenBits;
  EXPECT_TRUE(SaveScreenBitmap(0, 0, ScreenWidth, ScreenHeight, pScreen, "screen.bmp"));
  ScreenBits = GetParam().display;
  std::vector<BYTE> expected = ReadWholeFile("true.bmp");
  ASSERT_EQ(Get16(expected, 28), (unsigned)GetParam().display);
  EXPECT_TRUE(ReadWholeFile("screen.bmp") == expected);
}

INSTANTIATE_TEST_SUITE_P(Mismatches, ScreenshotDepths,
                         ::testing::Values(DepthMismatch{16, 24}, DepthMismatch{16, 32}, DepthMismatch{16, 8},
                                           DepthMismatch{8, 16}, DepthMismatch{8, 32}, DepthMismatch{32, 16},
                                           DepthMismatch{32, 8}));

TEST_F(VideoTest, ScreenshotThatCannotBeCreatedReportsFalse) {
  StartDisplay(16);
  EXPECT_FALSE(SaveScreenBitmap(0, 0, 800, 600, pScreen, "no/such/dir/screen.bmp"));
}

// Saved and loaded again, every depth keeps its pixels.
TEST_F(VideoTest, RoundTripsAtEveryDepth) {
  for (int bits : {8, 16, 32}) {
    SCOPED_TRACE(bits);
    StartDisplay(bits);
    // At 8 bits the values are palette indices. They survive because each palette colour is
    // distinct, so an entry's own colour is its nearest match at distance 0.
    const DWORD values[3] = {bits == 8 ? 17u : bits == 16 ? 0xF81Fu : 0xFF00FFu, bits == 8 ? 200u : 0x1234u,
                             bits == 8 ? 0u : bits == 16 ? 0x07E0u : 0x00FF00u};
    FillSurface(pScreen, values[2]);
    SetSurfacePixel(pScreen, 0, 0, values[0]);
    SetSurfacePixel(pScreen, 4, 2, values[1]);
    ASSERT_TRUE(SaveScreenBitmap(0, 0, 5, 3, pScreen, "shot.bmp"));
    IDirectDrawSurface7* s = LoadBitmapSurface("shot.bmp");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SurfacePixel(s, 0, 0), values[0]);
    // 0x1234 is red 2, green 17, blue 20. Green is halved to 8 in the file, widened to 66 and cut
    // back to 16, giving 0x1214.
    EXPECT_EQ(SurfacePixel(s, 4, 2), bits == 16 ? 0x1214u : values[1]);  // 5-5-5 on the way: green's low bit goes
    EXPECT_EQ(SurfacePixel(s, 2, 1), values[2]);
    s->Release();
    ReleaseDirectDraw();
  }
}

}  // namespace

namespace {

TEST_F(VideoTest, ScreenshotOfASurfaceThatCannotBeLockedHasZeroRows) {
  StartDisplay(16);
  FillSurface(pScreen, 0xFFFF);
  // The save still reports success and writes a file of full size, 54 + 2 * 8 = 70 bytes. The
  // white fill makes sure that zeros cannot have come from the surface.
  TestFailCall("IDirectDrawSurface7::Lock", DDERR_SURFACEBUSY);
  ASSERT_TRUE(SaveScreenBitmap(0, 0, 4, 2, pScreen, "screen.bmp"));
  std::vector<BYTE> f = ReadWholeFile("screen.bmp");
  ASSERT_EQ(f.size(), 54u + 2 * 8);
  EXPECT_EQ(Get32(f, 2), 70u);
  for (size_t at = 54; at < f.size(); at++) EXPECT_EQ(f[at], 0) << at;
}

TEST_F(VideoTest, ShortPaletteFileLeavesTheMissingEntriesBlack) {
  std::vector<BYTE> f = BitmapFile(1, 1, 8, {{0}});
  f.resize(54 + 4 * 100);  // entries 0 to 99 only
  WriteBytesFile("data/palette.bmp", f);
  ASSERT_TRUE(InitDirectDraw(NULL, 8));
  // Red equals the index in this table, so entry 99 is the last one read from the file, and a zero
  // at 100 means that it was not there.
  EXPECT_EQ(PaletteEntries[99].peRed, 99);
  EXPECT_EQ(PaletteEntries[100].peRed | PaletteEntries[100].peGreen | PaletteEntries[100].peBlue, 0);
  EXPECT_EQ(PaletteEntries[255].peRed, 0);
}

TEST_F(VideoTest, GetBitmapSizeOfAShortFileGivesZeros) {
  WriteBytesFile("short.bmp", std::vector<BYTE>(20, 0xFF));
  int w = 5, h = 5;
  // Unlike a missing file, a short one counts as success: absent bytes read as zero. The width has
  // FF FF and then two absent bytes, giving 0xFFFF and not -1; the height at 22 is wholly absent.
  EXPECT_TRUE(GetBitmapSize(w, h, "short.bmp"));
  EXPECT_EQ(w, 0xFFFF);  // bytes 18 and 19 were there
  EXPECT_EQ(h, 0);
}

}  // namespace

namespace {

// Files of the canonical layouts (40-byte header, 256-entry table for 8 bits, rows from 54 or
// 1078, bottom row first), as the system's own pictures are, load as they always did: every
// pixel is MakeColor of the file's red, green and blue, 5-bit fields widened as r << 3 | r >> 2.
DWORD CanonicalPixel(const std::vector<BYTE>& f, int width, int height, int bits, int x, int y) {
  // Rounds a row up to a multiple of 4 bytes: 9 pixels of 24 bits take 27 bytes and are stored in
  // 28. The next line turns y over, so y = 0 reads the last stored row.
  size_t rowBytes = ((size_t)width * bits / 8 + 3) & ~(size_t)3;
  const BYTE* p = &f[(bits == 8 ? 1078 : 54) + (size_t)(height - 1 - y) * rowBytes + (size_t)x * bits / 8];
  switch (bits) {
    case 8: return MakeColor(f[54 + 4 * p[0] + 2], f[54 + 4 * p[0] + 1], f[54 + 4 * p[0]]);
    case 16: {
      unsigned v = p[0] | p[1] << 8, r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
      // Copying the top bits into the low ones makes the widening reach both ends: 31 becomes 248
      // | 7 = 255, and 0 stays 0.
      return MakeColor(r << 3 | r >> 2, g << 3 | g >> 2, b << 3 | b >> 2);
    }
    default: return MakeColor(p[2], p[1], p[0]);
  }
}

TEST_F(VideoTest, CanonicalFilesLoadAsBefore) {
  std::vector<std::pair<std::string, std::vector<BYTE>>> files;
  for (const char* name : {"star.bmp", "ostrane2.bmp"})
    files.push_back({name, ReadWholeFile(std::string(GAME_SOURCE_DIR) + "/data/" + name)});
  for (int bits : {8, 16, 24, 32}) {
    std::vector<std::vector<BYTE>> rows(7);
    for (int y = 0; y < 7; y++)
      for (int i = 0; i < 9 * bits / 8; i++) rows[y].push_back((BYTE)(y * 37 + i * 11 + 5));
    for (int y = 0; y < 7; y++)
      if (bits == 32)
        for (int i = 3; i < 36; i += 4) rows[y][i] = 0;  // the fourth byte as the system writes it
    files.push_back({"made" + std::to_string(bits) + ".bmp", BitmapFile(9, 7, bits, rows)});
  }
  for (int display : {8, 16, 32}) {
    // Must come before the comparisons: the expected pixel comes from MakeColor, whose result
    // depends on the display in use.
    StartDisplay(display);
    for (const auto& file : files) {
      SCOPED_TRACE(file.first + " on " + std::to_string(display));
      const std::vector<BYTE>& f = file.second;
      ASSERT_GE(f.size(), 54u);
      int width = (int)Get32(f, 18), height = (int)Get32(f, 22), bits = (int)Get16(f, 28);
      WriteBytesFile("sheet.bmp", f);
      IDirectDrawSurface7* s = LoadBitmapSurface("sheet.bmp");
      ASSERT_NE(s, nullptr);
      // Mismatches are counted so that a bad load gives one failure for the file instead of one
      // for each pixel.
      int wrong = 0;
      for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) wrong += SurfacePixel(s, x, y) != CanonicalPixel(f, width, height, bits, x, y);
      EXPECT_EQ(wrong, 0);
      s->Release();
    }
    ReleaseDirectDraw();
  }
}

}  // namespace
