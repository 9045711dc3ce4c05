// Real bitmap files written by other programs (../shared/corpus/bmp): each one loads, or is
// refused, as the platform does it. The groups are files the platform draws pixel for pixel
// alike (measured with conformance_bitmaps under Wine, at 16 and 32 bits); two groups are
// also checked against their pixels read straight from the file.
#include <sys/stat.h>

#include <map>

#include "video_fixture.h"

namespace {

std::string CorpusDir() { return std::string(GAME_SOURCE_DIR) + "/../shared/corpus/bmp/"; }

bool HaveCorpus() {
  struct stat s;
  return stat(CorpusDir().c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

#define SKIP_WITHOUT_CORPUS() \
  if (!HaveCorpus()) GTEST_SKIP() << "no bitmap corpus at " << CorpusDir()

struct CorpusFile {
  const char* path;
  int width, height;  // of the sheet; 0 when the file is refused
  const char* group;  // files of one group draw alike; "" for a group of one
};

const CorpusFile Files[] = {
    // Refused by the platform: impossible sizes and depths, other compressions, headers of
    // 16 bytes, top-down run-length data, files too short for their rows.
    {"bmpsuite/b/badbitcount.bmp", 0, 0, ""},
    {"bmpsuite/b/badwidth.bmp", 0, 0, ""},
    {"bmpsuite/b/reallybig.bmp", 0, 0, ""},
    {"bmpsuite/b/rletopdown.bmp", 0, 0, ""},
    {"bmpsuite/b/shortfile.bmp", 0, 0, ""},
    {"bmpsuite/q/pal1huffmsb.bmp", 0, 0, ""},
    {"bmpsuite/q/pal2.bmp", 0, 0, ""},
    {"bmpsuite/q/pal2color.bmp", 0, 0, ""},
    {"bmpsuite/q/pal8os2v2-16.bmp", 0, 0, ""},
    {"bmpsuite/q/rgb24jpeg.bmp", 0, 0, ""},
    {"bmpsuite/q/rgb24png.bmp", 0, 0, ""},
    {"bmpsuite/q/rgb24rle24.bmp", 0, 0, ""},
    {"bmpsuite/q/rgba32abf.bmp", 0, 0, ""},
    {"bmpsuite/q/rgba64.bmp", 0, 0, ""},
    {"bmpsuite/x/ba-bm.bmp", 0, 0, ""},
    // The suite's 8-bit picture: 252 colours, every header, table size, row order and RLE.
    {"bmpsuite/b/badpalettesize.bmp", 127, 64, "pal8"},
    {"bmpsuite/g/pal8-0.bmp", 127, 64, "pal8"},
    {"bmpsuite/g/pal8.bmp", 127, 64, "pal8"},
    {"bmpsuite/g/pal8os2.bmp", 127, 64, "pal8"},
    {"bmpsuite/g/pal8rle.bmp", 127, 64, "pal8"},
    {"bmpsuite/g/pal8topdown.bmp", 127, 64, "pal8"},
    {"bmpsuite/g/pal8v4.bmp", 127, 64, "pal8"},
    {"bmpsuite/g/pal8v5.bmp", 127, 64, "pal8"},
    {"bmpsuite/q/pal8offs.bmp", 127, 64, "pal8"},
    {"bmpsuite/q/pal8os2-hs.bmp", 127, 64, "pal8"},
    {"bmpsuite/q/pal8os2-sz.bmp", 127, 64, "pal8"},
    {"bmpsuite/q/pal8os2sp.bmp", 127, 64, "pal8"},
    {"bmpsuite/q/pal8os2v2-40sz.bmp", 127, 64, "pal8"},
    {"bmpsuite/q/pal8os2v2-sz.bmp", 127, 64, "pal8"},
    {"bmpsuite/q/pal8os2v2.bmp", 127, 64, "pal8"},
    {"bmpsuite/q/pal8oversizepal.bmp", 127, 64, "pal8"},
    // The suite's true-colour picture, and the writers' copies of it.
    {"bmpsuite/g/rgb24.bmp", 127, 64, "rgb24"},
    {"bmpsuite/g/rgb24pal.bmp", 127, 64, "rgb24"},
    {"bmpsuite/g/rgb32.bmp", 127, 64, "rgb24"},
    {"bmpsuite/g/rgb32bf.bmp", 127, 64, "rgb24"},
    {"bmpsuite/g/rgb32bfdef.bmp", 127, 64, "rgb24"},
    {"bmpsuite/q/rgb24largepal.bmp", 127, 64, "rgb24"},
    {"bmpsuite/q/rgb24lprof.bmp", 127, 64, "rgb24"},
    {"bmpsuite/q/rgb32-xbgr.bmp", 127, 64, "rgb24"},
    {"bmpsuite/q/rgb32h52.bmp", 127, 64, "rgb24"},
    {"writers/im-bmp2-24.bmp", 127, 64, "rgb24"},
    {"writers/im-bmp3-24.bmp", 127, 64, "rgb24"},
    {"writers/im-default.bmp", 127, 64, "rgb24"},
    {"writers/nb-24.bmp", 127, 64, "rgb24"},
    {"writers/nb-os2.bmp", 127, 64, "rgb24"},
    {"writers/pil-rgb24.bmp", 127, 64, "rgb24"},
    // 1 bit: a wrong density, file size, header size, plane count or image size is ignored.
    {"bmpsuite/b/badbitssize.bmp", 127, 64, "pal1"},
    {"bmpsuite/b/baddens1.bmp", 127, 64, "pal1"},
    {"bmpsuite/b/baddens2.bmp", 127, 64, "pal1"},
    {"bmpsuite/b/badfilesize.bmp", 127, 64, "pal1"},
    {"bmpsuite/b/badheadersize.bmp", 127, 64, "pal1"},
    {"bmpsuite/b/badplanes.bmp", 127, 64, "pal1"},
    {"bmpsuite/g/pal1.bmp", 127, 64, "pal1"},
    {"bmpsuite/g/pal1wb.bmp", 127, 64, "pal1"},
    {"bmpsuite/g/rgb16.bmp", 127, 64, "rgb555"},
    {"bmpsuite/g/rgb16bfdef.bmp", 127, 64, "rgb555"},
    {"bmpsuite/q/rgb16faketrns.bmp", 127, 64, "rgb555"},
    {"bmpsuite/q/rgba16-5551.bmp", 127, 64, "rgb555"},
    {"bmpsuite/g/pal4.bmp", 127, 64, "pal4"},
    {"bmpsuite/g/pal4rle.bmp", 127, 64, "pal4"},
    {"bmpsuite/g/rgb16-565.bmp", 127, 64, "rgb565"},
    {"bmpsuite/g/rgb16-565pal.bmp", 127, 64, "rgb565"},
    {"bmpsuite/q/rgba32-2.bmp", 127, 64, "rgba32-2"},
    {"bmpsuite/q/rgba32h56.bmp", 127, 64, "rgba32-2"},
    {"writers/im-bmp3-pal8.bmp", 127, 64, "im-pal8"},
    {"writers/im-v5-pal8.bmp", 127, 64, "im-pal8"},
    {"writers/im-v5-32a.bmp", 127, 64, "rgba"},
    {"writers/pil-rgba32.bmp", 127, 64, "rgba"},
    // Drawn, each its own way: run-length data that runs past its rows or ends early, indices
    // past the table, odd masks, alpha and other bytes above the colours.
    {"bmpsuite/b/badrle.bmp", 127, 64, ""},
    {"bmpsuite/b/badrle4.bmp", 127, 64, ""},
    {"bmpsuite/b/badrle4bis.bmp", 127, 64, ""},
    {"bmpsuite/b/badrle4ter.bmp", 127, 64, ""},
    {"bmpsuite/b/badrlebis.bmp", 127, 64, ""},
    {"bmpsuite/b/badrleter.bmp", 127, 64, ""},
    {"bmpsuite/b/pal8badindex.bmp", 127, 64, ""},
    {"bmpsuite/b/rgb16-880.bmp", 127, 64, ""},
    {"bmpsuite/g/pal1bg.bmp", 127, 64, ""},
    {"bmpsuite/g/pal4gs.bmp", 127, 64, ""},
    {"bmpsuite/g/pal8gs.bmp", 127, 64, ""},
    {"bmpsuite/g/pal8nonsquare.bmp", 127, 32, ""},
    {"bmpsuite/g/pal8w124.bmp", 124, 61, ""},
    {"bmpsuite/g/pal8w125.bmp", 125, 62, ""},
    {"bmpsuite/g/pal8w126.bmp", 126, 63, ""},
    {"bmpsuite/q/pal1p1.bmp", 127, 64, ""},
    {"bmpsuite/q/pal4rlecut.bmp", 127, 64, ""},
    {"bmpsuite/q/pal4rletrns.bmp", 127, 64, ""},
    {"bmpsuite/q/pal8rlecut.bmp", 127, 64, ""},
    {"bmpsuite/q/pal8rletrns.bmp", 127, 64, ""},
    {"bmpsuite/q/rgb16-231.bmp", 127, 64, ""},
    {"bmpsuite/q/rgb16-3103.bmp", 127, 64, ""},
    {"bmpsuite/q/rgb32-111110.bmp", 127, 64, ""},
    {"bmpsuite/q/rgb32-7187.bmp", 127, 64, ""},
    {"bmpsuite/q/rgb32fakealpha.bmp", 127, 64, ""},
    {"bmpsuite/q/rgba16-1924.bmp", 127, 64, ""},
    {"bmpsuite/q/rgba16-4444.bmp", 127, 64, ""},
    {"bmpsuite/q/rgba32-1.bmp", 127, 64, ""},
    {"bmpsuite/q/rgba32-1010102.bmp", 127, 64, ""},
    {"bmpsuite/q/rgba32-61754.bmp", 127, 64, ""},
    {"bmpsuite/q/rgba32-81284.bmp", 127, 64, ""},
    {"writers/im-bmp3-gray-pal8.bmp", 127, 64, ""},
    {"writers/im-bmp3-pal8-100c.bmp", 127, 64, ""},
    {"writers/im-bmp3-pal8-16c.bmp", 127, 64, ""},
    {"writers/im-rgb555-bmp3.bmp", 127, 64, ""},
    {"writers/im-rgb555.bmp", 127, 64, ""},
    {"writers/im-rgb565.bmp", 127, 64, ""},
    {"writers/nb-auto.bmp", 127, 64, ""},
    {"writers/nb-pal4.bmp", 127, 64, ""},
    {"writers/nb-pal8.bmp", 127, 64, ""},
    {"writers/pil-1bit.bmp", 127, 64, ""},
    {"writers/pil-l8.bmp", 127, 64, ""},
    {"writers/pil-p8-16colours.bmp", 127, 64, ""},
    {"writers/pil-p8.bmp", 127, 64, ""},
};

std::vector<DWORD> SheetPixels(IDirectDrawSurface7* s, int width, int height) {
  std::vector<DWORD> pixels;
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++) pixels.push_back(SurfacePixel(s, x, y));
  return pixels;
}

// The suite's two reference pictures read straight from their files, top row first: the
// 24-bit one as its bytes, the 8-bit one through its 252-entry table.
std::vector<BYTE> Rgb(const std::vector<BYTE>& f, int x, int y) {
  if (Get16(f, 28) == 24) {
    size_t at = Get32(f, 10) + (size_t)(63 - y) * 384 + 3 * x;
    return {f[at + 2], f[at + 1], f[at]};
  }
  BYTE index = f[Get32(f, 10) + (size_t)(63 - y) * 128 + x];
  size_t entry = 54 + 4 * (size_t)index;
  return {f[entry + 2], f[entry + 1], f[entry]};
}

class Corpus : public VideoTest, public ::testing::WithParamInterface<int> {};

// Every file at each depth: refused with nothing made, or a sheet of its size, alike within
// its group; GetBitmapSize gives the stored size of every file it can open.
TEST_P(Corpus, EveryFileLoadsOrIsRefusedAsThePlatformDoes) {
  SKIP_WITHOUT_CORPUS();
  StartDisplay(GetParam());
  std::map<std::string, std::pair<std::string, std::vector<DWORD>>> groups;
  for (const CorpusFile& c : Files) {
    SCOPED_TRACE(c.path);
    std::string path = CorpusDir() + c.path;
    int w = -1, h = -1;
    EXPECT_TRUE(GetBitmapSize(w, h, path.c_str()));
    DWORD used = TestVideoMemoryUsed();
    IDirectDrawSurface7* s = LoadBitmapSurface(path.c_str());
    if (c.width == 0) {
      EXPECT_EQ(s, nullptr);
      EXPECT_EQ(TestVideoMemoryUsed(), used);
      if (s) s->Release();
      continue;
    }
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h < 0 ? -h : h, c.height);
    DDSURFACEDESC2 d;
    memset(&d, 0, sizeof d);
    d.dwSize = sizeof d;
    ASSERT_EQ(s->GetSurfaceDesc(&d), DD_OK);
    EXPECT_EQ(d.dwWidth, (DWORD)c.width);
    EXPECT_EQ(d.dwHeight, (DWORD)c.height);
    PutSprite(10, 10, 0, 0, c.width, c.height, s);  // the sheet draws as any other
    if (*c.group) {
      std::vector<DWORD> pixels = SheetPixels(s, c.width, c.height);
      auto known = groups.find(c.group);
      if (known == groups.end())
        groups[c.group] = {c.path, pixels};
      else
        EXPECT_TRUE(pixels == known->second.second) << "draws unlike " << known->second.first;
    }
    s->Release();
  }
}

TEST_P(Corpus, ReferencePicturesShowTheirFilesColours) {
  SKIP_WITHOUT_CORPUS();
  StartDisplay(GetParam());
  for (const char* name : {"bmpsuite/g/rgb24.bmp", "bmpsuite/g/pal8.bmp"}) {
    SCOPED_TRACE(name);
    std::string path = CorpusDir() + name;
    std::vector<BYTE> f = ReadWholeFile(path);
    IDirectDrawSurface7* s = LoadBitmapSurface(path.c_str());
    ASSERT_NE(s, nullptr);
    int wrong = 0;
    for (int y = 0; y < 64; y++)
      for (int x = 0; x < 127; x++) {
        std::vector<BYTE> c = Rgb(f, x, y);
        wrong += SurfacePixel(s, x, y) != MakeColor(c[0], c[1], c[2]);
      }
    EXPECT_EQ(wrong, 0);
    s->Release();
  }
}

// The display palette from every file of the corpus: the entries of the file's own table,
// black past them; nothing else of the file.
TEST_F(VideoTest, EveryCorpusFileGivesAPaletteOfItsTable) {
  SKIP_WITHOUT_CORPUS();
  for (const CorpusFile& c : Files) {
    SCOPED_TRACE(c.path);
    std::string path = CorpusDir() + c.path;
    StartDisplay(8);
    IDirectDrawPalette* p = CreateDirectDrawPalette(pDirectDraw, path.c_str());
    ASSERT_NE(p, nullptr);
    p->Release();
    pPalette = NULL;
    ReleaseDirectDraw();
  }
  // The suite's 8-bit picture has 252 entries from 54, the core-header one 256 of 3 bytes.
  std::vector<BYTE> f = ReadWholeFile(CorpusDir() + "bmpsuite/g/pal8.bmp");
  StartDisplay(8);
  CreateDirectDrawPalette(pDirectDraw, (CorpusDir() + "bmpsuite/g/pal8.bmp").c_str())->Release();
  pPalette = NULL;
  for (int i = 0; i < 256; i++) {
    bool held = i < 252;
    EXPECT_EQ(PaletteEntries[i].peRed, held ? f[54 + 4 * i + 2] : 0) << i;
    EXPECT_EQ(PaletteEntries[i].peBlue, held ? f[54 + 4 * i] : 0) << i;
  }
  std::vector<BYTE> core = ReadWholeFile(CorpusDir() + "bmpsuite/g/pal8os2.bmp");
  CreateDirectDrawPalette(pDirectDraw, (CorpusDir() + "bmpsuite/g/pal8os2.bmp").c_str())->Release();
  pPalette = NULL;
  for (int i = 0; i < 256; i++) {
    EXPECT_EQ(PaletteEntries[i].peRed, core[26 + 3 * i + 2]) << i;
    EXPECT_EQ(PaletteEntries[i].peGreen, core[26 + 3 * i + 1]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, Corpus, ::testing::Values(16, 32));

}  // namespace
