// The bitmap conformance program: the same source built for the real platform and for our
// layer. On a display of the given depth it reads every bitmap file named in the list and
// writes what became of it, for the two platforms' results to be compared file by file:
//   - the sheet LoadBitmapSurface makes of it (LOAD-DEPTH-N.bmp), or that it was refused;
//   - the image drawn with StretchDIBits in several ways (Views below), each over a surface
//     filled with one colour first, which shows the pixels the image leaves alone;
//   - the size GetBitmapSize gives.
// Two pictures of its own come first (coords.bmp bottom-up, coords-top-down.bmp): 24-bit
// images whose every pixel holds its own column in red and its row in green, which show
// where each pixel of a drawing was taken from.
// The pictures hold the surfaces' pixel values unchanged (16-bit ones with 5-6-5 masks). The
// summary goes to bitmaps-DEPTH.txt, one line per file.
//
// Usage: conformance_bitmaps DEPTH LIST. Exit status: 0 done; 1 no window or display;
// 2 the list cannot be read; 3 a file cannot be written.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "conformance/display_setup.h"
#include "video/bitmap_file.h"

namespace {

// Red 40, green 44, blue 52: no entry of the files' tables is this colour.
const int BackdropRgb[3] = {40, 44, 52};

std::vector<std::string> ReadList(const char* fileName) {
  std::vector<std::string> names;
  HANDLE file = OpenFileForRead(fileName);
  if (file == INVALID_HANDLE_VALUE) return names;
  DWORD size = GetFileLength(file);
  std::string text(size, '\0');
  if (size > 0) text.resize(ReadFileBytes(file, &text[0], size));
  CloseFile(file);
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) names.push_back(line);
    at = end + 1;
  }
  return names;
}

void PutLE(std::vector<BYTE>& out, DWORD value, int bytes) {
  for (int i = 0; i < bytes; i++) out.push_back((BYTE)(value >> (8 * i)));
}

// The surface's pixels as they are: a bottom-up file of the surface's depth, 16-bit ones
// with the 5-6-5 masks.
std::string Save(IDirectDrawSurface7* surface, const char* kind, int depth, size_t n) {
  char name[64];
  snprintf(name, sizeof name, "%s-%d-%03u.bmp", kind, depth, (unsigned)n);
  DDSURFACEDESC2 desc;
  memset(&desc, 0, sizeof desc);
  desc.dwSize = sizeof desc;
  if (surface->Lock(NULL, &desc, DDLOCK_WAIT, NULL) != 0) return "unlocked";
  int width = (int)desc.dwWidth, height = (int)desc.dwHeight, bytes = depth / 8;
  int rowBytes = (width * bytes + 3) & ~3, headers = 14 + 40 + (depth == 16 ? 12 : 0);
  std::vector<BYTE> out;
  out.push_back('B'), out.push_back('M');
  PutLE(out, headers + rowBytes * height, 4);
  PutLE(out, 0, 4);
  PutLE(out, headers, 4);
  PutLE(out, 40, 4);
  PutLE(out, width, 4);
  PutLE(out, height, 4);
  PutLE(out, 1, 2);
  PutLE(out, depth, 2);
  PutLE(out, depth == 16 ? 3 : 0, 4);
  PutLE(out, rowBytes * height, 4);
  PutLE(out, 0, 16);
  if (depth == 16) PutLE(out, 0xF800, 4), PutLE(out, 0x07E0, 4), PutLE(out, 0x001F, 4);
  for (int y = height - 1; y >= 0; y--) {
    const BYTE* row = static_cast<const BYTE*>(desc.lpSurface) + (size_t)y * desc.lPitch;
    out.insert(out.end(), row, row + width * bytes);
    out.resize(out.size() + (rowBytes - width * bytes), 0);
  }
  surface->Unlock(NULL);
  HANDLE file = CreateFileForWrite(name);
  if (file == INVALID_HANDLE_VALUE) return "unwritten";
  bool written = WriteFileBytes(file, out.data(), (DWORD)out.size()) == out.size();
  CloseFile(file);
  return written ? name : "unwritten";
}

// A way of drawing the image: the source rectangle and the destination's size, in quarters
// of the image's width and height (4: the whole), and the surface's margin around the
// destination, where the destination starts.
struct View {
  const char* name;
  int srcX, srcY, srcW, srcH;
  int destW, destH;
  int margin;
};

const View Views[] = {
    {"DRAW", 0, 0, 4, 4, 4, 4, 0},    // the whole image, as LoadBitmapSurface draws it
    {"PART", 2, 2, 2, 2, 2, 2, 0},    // the quarter away from the image's origin
    {"CORNER", 0, 0, 2, 2, 2, 2, 0},  // the quarter at the origin
    {"RIGHT", 2, 0, 2, 2, 2, 2, 0},   // the quarter beside it
    {"ABOVE", 0, 2, 2, 2, 2, 2, 0},   // the quarter above or below it
    {"MIDDLE", 1, 1, 2, 2, 2, 2, 0},  // the middle
    {"OFFSET", 0, 0, 4, 4, 4, 4, 3},  // the whole image, away from the surface's corner
    {"DOUBLE", 0, 0, 4, 4, 8, 8, 0},  // the whole image at twice its size
    {"CORNER2", 0, 0, 2, 2, 4, 4, 0}, // the quarter at the origin at about twice its size
    {"HALF", 0, 0, 4, 4, 2, 2, 0},    // the whole image at half its size
    {"UNEVEN", 1, 0, 3, 4, 5, 3, 0},  // wider and lower, from x a quarter in
};

// So many quarters of a length; 4 is the whole length also where it is not divisible by 4.
int Quarters(int count, int whole) { return count % 4 == 0 ? count / 4 * whole : count * (whole / 4); }

// Draws one view over the backdrop; the lines the transfer reports, or -1 without a surface
// or device context.
int DrawView(const BitmapFile& file, const View& v, IDirectDrawSurface7*& surface) {
  int destW = Quarters(v.destW, file.width), destH = Quarters(v.destH, file.height), m = v.margin;
  surface = CreateOffscreenSurface(destW + 2 * m, destH + 2 * m);
  if (surface == NULL) return -1;
  FillRectangleOn(0, 0, destW + 2 * m, destH + 2 * m, MakeColor(BackdropRgb[0], BackdropRgb[1], BackdropRgb[2]),
                  surface);
  HDC dc;
  if (surface->GetDC(&dc) != 0) return -1;
  int lines = StretchDIBits(dc, m, m, destW, destH, Quarters(v.srcX, file.width), Quarters(v.srcY, file.height),
                            Quarters(v.srcW, file.width), Quarters(v.srcH, file.height), file.rows, file.info,
                            DIB_RGB_COLORS, SRCCOPY);
  surface->ReleaseDC(dc);
  return lines;
}

std::string Describe(const char* name, size_t n, int depth) {
  std::string line = name;
  int width = 0, height = 0;
  if (GetBitmapSize(width, height, name))
    line += " size " + std::to_string(width) + " " + std::to_string(height);
  else
    line += " size unopened";

  IDirectDrawSurface7* sheet = LoadBitmapSurface(name);
  if (sheet == NULL) {
    line += " load refused";
  } else {
    DDSURFACEDESC2 desc;
    memset(&desc, 0, sizeof desc);
    desc.dwSize = sizeof desc;
    sheet->GetSurfaceDesc(&desc);
    line += " load " + std::to_string(desc.dwWidth) + "x" + std::to_string(desc.dwHeight) + " " +
            Save(sheet, "LOAD", depth, n);
    sheet->Release();
  }

  BitmapFile file;
  if (!ReadBitmapFile(name, file)) return line + " unread";
  if (file.width >= 4 && file.height >= 4) {
    for (const View& v : Views) {
      IDirectDrawSurface7* surface = NULL;
      int lines = DrawView(file, v, surface);
      line += std::string(" ") + v.name + " " + std::to_string(lines);
      if (surface != NULL) {
        if (lines > 0) line += " " + Save(surface, v.name, depth, n);
        surface->Release();
      }
    }
  }
  FreeBitmapFile(file);
  return line;
}

// The coordinate pictures: 127 by 64, blue 0x40, red the column, green the row from the top.
bool WriteCoordinatePicture(const char* name, bool topDown) {
  const int width = 127, height = 64, rowBytes = (width * 3 + 3) & ~3;
  std::vector<BYTE> out;
  out.push_back('B'), out.push_back('M');
  PutLE(out, 54 + rowBytes * height, 4);
  PutLE(out, 0, 4);
  PutLE(out, 54, 4);
  PutLE(out, 40, 4);
  PutLE(out, width, 4);
  PutLE(out, topDown ? (DWORD)-height : height, 4);
  PutLE(out, 1, 2);
  PutLE(out, 24, 2);
  PutLE(out, 0, 4);
  PutLE(out, rowBytes * height, 4);
  PutLE(out, 0, 16);
  for (int stored = 0; stored < height; stored++) {
    int y = topDown ? stored : height - 1 - stored;
    for (int x = 0; x < width; x++) out.push_back(0x40), out.push_back((BYTE)y), out.push_back((BYTE)x);
    out.resize(out.size() + (rowBytes - width * 3), 0);
  }
  HANDLE file = CreateFileForWrite(name);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool written = WriteFileBytes(file, out.data(), (DWORD)out.size()) == out.size();
  CloseFile(file);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: conformance_bitmaps DEPTH LIST\n");
    return 2;
  }
  int depth = atoi(argv[1]);
  std::vector<std::string> names = ReadList(argv[2]);
  if (names.empty()) return 2;
  if (!WriteCoordinatePicture("coords.bmp", false) || !WriteCoordinatePicture("coords-top-down.bmp", true)) return 3;
  names.insert(names.begin(), {"coords.bmp", "coords-top-down.bmp"});
  if (!SetUpWindowAndDisplay(GetModuleHandleA(NULL), depth)) return FinishConformance(1);
  WaitForActivation();
  std::string summary;
  for (size_t n = 0; n < names.size(); n++) {
    PumpMessages();
    RestoreSurfaces();
    summary += Describe(names[n].c_str(), n, depth) + "\n";
  }
  ReleaseDirectDraw();
  char name[32];
  snprintf(name, sizeof name, "bitmaps-%d.txt", depth);
  HANDLE out = CreateFileForWrite(name);
  if (out == INVALID_HANDLE_VALUE) return FinishConformance(3);
  bool written = WriteFileBytes(out, summary.data(), (DWORD)summary.size()) == summary.size();
  CloseFile(out);
  return FinishConformance(written ? 0 : 3);
}
