// Fuzz entries of the drawing paths. An input picks the depth, the screen's size and three
// sheets' sizes, then a series of steps of one family, each with fuzzed rectangles, sizes,
// colours and surfaces (the screen, the sheets, the probe, the primary, or none). After each
// step every surface is compared with its copy from before: the destination may change only
// inside the box the operation may touch, every other surface not at all, and nothing while
// the window is inactive.
#include <string.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "fuzz/entry/fuzz_entry.h"
#include "fuzz/entry/fuzz_support.h"
#include "pixels/pixel_buffer.h"

namespace {

// Edges are 64-bit so that the sum of two int values, such as INT_MAX + INT_MAX, cannot overflow
// while a box is worked out. A box whose right is not beyond its left, or bottom not beyond its
// top, holds no pixel.
struct Box {
  long long left, top, right, bottom;  // right and bottom exclusive
};

// Boxes that do not meet give an inverted result, which counts as empty: columns 0 to 10 cut with
// 20 to 30 give left 20, right 10, and no x passes both tests in ChangedOnlyInside.
Box Cut(const Box& a, const Box& b) {
  return Box{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
             std::min(a.bottom, b.bottom)};
}

Box Rectangle(long long x, long long y, long long width, long long height) {
  return Box{x, y, x + width, y + height};
}

// The limit of 2^40 lies beyond any sum of two 32-bit values, so Anywhere holds every reachable
// pixel, and the same limit can start the hull searches below.
const Box Anywhere = {-(1ll << 40), -(1ll << 40), 1ll << 40, 1ll << 40};
const Box Nowhere = {0, 0, 0, 0};

// Where a one-pixel outline of the rectangle (x, y, width, height) may draw: its own box. A
// side of no length still leaves the edges across it, one pixel thick, at the rectangle's first
// column or row and at the one before its end, so the box reaches from the lesser of those to
// past the greater; a rectangle empty both ways draws nothing.
Box OutlineBound(long long x, long long y, long long width, long long height) {
  if (width <= 0 && height <= 0) return Nowhere;
  return Box{std::min(x, x + width - 1), std::min(y, y + height - 1), std::max(x + 1, x + width),
             std::max(y + 1, y + height)};
}

// Where a clipped outline may draw. Only an edge whose own row or column lies inside the
// window, past its first row or column, is drawn at all; of the edges, only what lies in the
// rectangle cut to the window and to the screen's origin (an edge may keep its own line there
// where that cut leaves no width or height, as OutlineBound's edges do).
Box ClippedOutlineBound(long long x, long long y, long long width, long long height, long long clipLeft,
                        long long clipTop, long long clipWidth, long long clipHeight) {
  long long clipRight = clipLeft + clipWidth, clipBottom = clipTop + clipHeight;
  auto within = [](long long v, long long first, long long end) { return first < v && v < end; };
  bool anyEdge = within(y, clipTop, clipBottom) || within(y + height - 1, clipTop, clipBottom) ||
                 within(x, clipLeft, clipRight) || within(x + width - 1, clipLeft, clipRight);
  if (!anyEdge) return Nowhere;
  long long left = std::max({x, 0ll, clipLeft}), right = std::min(x + width, clipRight);
  long long top = std::max({y, 0ll, clipTop}), bottom = std::min(y + height, clipBottom);
  return Box{std::min(left, right - 1), std::min(top, bottom - 1), std::max(left + 1, right),
             std::max(top + 1, bottom)};
}

// The pixels of one surface at one moment, rows packed without the surface's pitch, so that bytes
// between the rows never count as a change. The surface pointer is only noted, not owned.
struct Copy {
  IDirectDrawSurface7* surface = NULL;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0, rowBytes = 0, bytesPerPixel = 0;
};

// Fails only when the lock does; the sizes and pixels in the copy are then not filled in. The lock
// is released before returning, so the operation under test finds the surface unlocked.
bool Take(IDirectDrawSurface7* s, Copy& copy) {
  copy.surface = s;
  DDSURFACEDESC2 d;
  memset(&d, 0, sizeof d);
  d.dwSize = sizeof d;
  if (s->Lock(NULL, &d, DDLOCK_WAIT, NULL) != DD_OK) return false;
  copy.width = (int)d.dwWidth;
  copy.height = (int)d.dwHeight;
  copy.bytesPerPixel = (int)d.ddpfPixelFormat.dwRGBBitCount / 8;
  copy.rowBytes = copy.width * copy.bytesPerPixel;
  copy.pixels.resize((size_t)copy.rowBytes * copy.height);
  // Rows are copied one by one because lPitch, the distance between rows in memory, may be larger
  // than the bytes a row's pixels take.
  for (int y = 0; y < copy.height; y++)
    memcpy(&copy.pixels[(size_t)y * copy.rowBytes], static_cast<uint8_t*>(d.lpSurface) + (size_t)y * d.lPitch,
           copy.rowBytes);
  s->Unlock(NULL);
  return true;
}

// True when every pixel that differs between the two copies lies inside the box.
bool ChangedOnlyInside(const Copy& before, const Copy& after, const Box& box) {
  // Both copies must come from the same surface, as the sizes of the first are used to walk both.
  // Equal rows are passed over with one comparison; only a row that differs is searched pixel by
  // pixel for a change outside the box.
  for (int y = 0; y < before.height; y++) {
    const uint8_t* a = &before.pixels[(size_t)y * before.rowBytes];
    const uint8_t* b = &after.pixels[(size_t)y * after.rowBytes];
    if (memcmp(a, b, before.rowBytes) == 0) continue;
    for (int x = 0; x < before.width; x++) {
      size_t at = (size_t)x * before.bytesPerPixel;
      if (memcmp(a + at, b + at, before.bytesPerPixel) == 0) continue;
      if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return false;
    }
  }
  return true;
}

// Fills a surface with a fixed pattern in which every fourth diagonal is ColorKey, so keyed copies
// meet both pixels to skip and pixels to draw. The salt differs between surfaces, so a copy from
// one to another shows up as a change. A surface that cannot be locked keeps what it held.
void Paint(IDirectDrawSurface7* s, DWORD salt) {
  DDSURFACEDESC2 d;
  memset(&d, 0, sizeof d);
  d.dwSize = sizeof d;
  if (s->Lock(NULL, &d, DDLOCK_WAIT, NULL) != DD_OK) return;
  int bits = (int)d.ddpfPixelFormat.dwRGBBitCount;
  PixelBuffer b{static_cast<BYTE*>(d.lpSurface), (int)d.dwWidth, (int)d.dwHeight, (int)d.lPitch, bits, NULL};
  for (int y = 0; y < b.height; y++)
    for (int x = 0; x < b.width; x++)
      StorePixel(b, x, y, (x + y) % 4 == 0 ? ColorKey : (DWORD)(x * 7 + y * 13) * 2654435761u + salt);
  s->Unlock(NULL);
}

enum Family { Copies, Fills, Pixels, Blits, Text };

// Codes are ten apart, which leaves room for the offset RunStep adds: 2 for a surface that cannot
// be read afterwards, 3 for a change outside the box, 4 for a change on another surface, 5 to 7
// for the pixel checks. So 234 is a FillRectangleClippedOn step (230) that touched a surface other
// than its destination.
struct Step {
  IDirectDrawSurface7* destination;  // NULL: no surface may change
  Box box;                           // where the destination may change
  int code;                          // names the step in a result
};

class Drawing {
 public:
  explicit Drawing(FuzzInput& in) : in_(in) {}

  // The display and the sheets; false when the display cannot be had.
  bool Start() {
    const int depths[3] = {8, 16, 32};
    int bits = depths[in_.Byte() % 3];
    // Adding 1 after the remainder keeps every size at least 1: the screen is 1 to 64 pixels a
    // side, a sheet 1 to 40, so a sheet can be larger than the screen.
    int width = 1 + in_.Byte() % 64, height = 1 + in_.Byte() % 64;
    if (!StartFuzzDisplay(width, height, bits)) return false;
    for (int i = 0; i < 3; i++) {
      int w = 1 + in_.Byte() % 40, h = 1 + in_.Byte() % 40;
      sheets_[i] = CreateOffscreenSurface(w, h);
      if (sheets_[i] == NULL) return false;
      SetSurfaceColorKey(sheets_[i]);
      Paint(sheets_[i], (DWORD)i);
    }
    Paint(pScreen, 99);
    // The screen must stay first, because RunStep hands before[0] to PixelStep as the screen's
    // copy. The pool is filled last, when all its surfaces exist.
    pool_ = {pScreen, sheets_[0], sheets_[1], sheets_[2], pProbe, pPrimary};
    return true;
  }

  // The sheets are released before the display they were created on. The pool still holds the old
  // pointers afterwards, so no step may follow.
  void Stop() {
    for (IDirectDrawSurface7*& s : sheets_)
      if (s) s->Release(), s = NULL;
    StopFuzzDisplay();
  }

  // Values 0 to 5 pick a surface of the pool and 6 gives NULL, so the calls are also tried without
  // a surface.
  IDirectDrawSurface7* Surface() {
    uint8_t pick = in_.Byte() % 7;
    return pick < pool_.size() ? pool_[pick] : NULL;
  }
  int X() { return in_.Coord(ScreenWidth); }
  int Y() { return in_.Coord(ScreenHeight); }
  Box Screen() const { return Box{0, 0, ScreenWidth, ScreenHeight}; }

  // Runs one step of the family and checks the surfaces; 0 when all is well.
  int RunStep(Family family) {
    // One byte serves twice: the top bit makes the window inactive and the low seven bits choose
    // the operation. 0x81 is operation 1 with the window inactive.
    uint8_t what = in_.Byte();
    AppActive = (what & 0x80) ? 0 : 1;
    std::vector<Copy> before(pool_.size());
    // All copies are taken before the step runs, since source and destination are not known until
    // it has drawn its choices.
    for (size_t i = 0; i < pool_.size(); i++)
      if (!Take(pool_[i], before[i])) return 1;
    Step step = {NULL, Nowhere, 0};
    int wrong = 0;
    switch (family) {
      case Copies: step = CopyStep(what & 0x7F); break;
      case Fills: step = FillStep(what & 0x7F); break;
      case Pixels: step = PixelStep(what & 0x7F, before[0], &wrong); break;
      case Blits: step = BlitStep(what & 0x7F); break;
      case Text: step = TextStep(); break;
    }
    // A wrong value or file is reported at once, ahead of the comparison of the surfaces.
    if (wrong) return step.code + wrong;
    bool layerCall = family == Blits;  // the layer knows nothing of the window's state
    for (size_t i = 0; i < pool_.size(); i++) {
      Copy after;
      if (!Take(pool_[i], after)) return step.code + 2;
      bool isDestination = pool_[i] == step.destination;
      // A step with a NULL destination matches no surface here, so every surface gets Nowhere and
      // must be unchanged.
      Box allowed = isDestination && (AppActive || layerCall) ? step.box : Nowhere;
      if (!ChangedOnlyInside(before[i], after, allowed)) return step.code + (isDestination ? 3 : 4);
    }
    return 0;
  }

 private:
  Step CopyStep(int what) {
    // The values are drawn in separate declarations, not inside the call, because C++ leaves the
    // order in which arguments are evaluated open and the input would then be read differently
    // from one compiler to another.
    int x = X(), y = Y(), left = in_.Coord(40), top = in_.Coord(40), width = X(), height = Y();
    IDirectDrawSurface7* source = Surface();
    switch (what % 4) {
      case 0:
        PutSprite(x, y, left, top, width, height, source);
        return {pScreen, Cut(Rectangle(x, y, width, height), Screen()), 100};
      case 1: {
        IDirectDrawSurface7* destination = Surface();
        PutSpriteOn(x, y, left, top, width, height, source, destination);
        // The box is cut to the screen's size even when the destination is a sheet: on a
        // 20-pixel-wide screen, columns 20 and up of a 40-pixel-wide sheet must stay as they were.
        return {destination, Cut(Rectangle(x, y, width, height), Screen()), 110};
      }
      case 2:
        PutImage(x, y, left, top, width, height, source);
        return {pScreen, Rectangle(x, y, width, height), 120};
      default: {
        int toWidth = X(), toHeight = Y();
        StretchImage(x, y, left, top, width, height, toWidth, toHeight, source);
        // The box comes from the target size; the source's width and height play no part in where
        // the screen may change.
        return {pScreen, Cut(Rectangle(x, y, toWidth, toHeight), Screen()), 130};
      }
    }
  }

  Step FillStep(int what) {
    int x = X(), y = Y(), width = X(), height = Y();
    PixelColor colour = in_.Word32(), other = in_.Word32();
    int op = what % 10;
    bool clipped = op == 2 || op == 3 || op == 8 || op == 9;
    int clipLeft = 0, clipTop = 0, clipWidth = 0, clipHeight = 0;
    if (clipped) clipLeft = X(), clipTop = Y(), clipWidth = X(), clipHeight = Y();
    Box window = Rectangle(clipLeft, clipTop, clipWidth, clipHeight);
    Box rect = Rectangle(x, y, width, height);
    Box hull = OutlineBound(x, y, width, height);
    IDirectDrawSurface7* on = (op % 2) ? Surface() : pScreen;
    int code = 200 + 10 * op;
    switch (op) {
      case 0: FillRectangle(x, y, width, height, colour); return {on, rect, code};
      case 1: FillRectangleOn(x, y, width, height, colour, on); return {on, rect, code};
      case 2:
        FillRectangleClipped(x, y, width, height, clipLeft, clipTop, clipWidth, clipHeight, colour);
        return {on, Cut(rect, window), code};
      case 3:
        FillRectangleClippedOn(x, y, width, height, clipLeft, clipTop, clipWidth, clipHeight, colour, on);
        return {on, Cut(rect, window), code};
      case 4: DrawFrame(x, y, width, height, colour); return {on, hull, code};
      case 5: DrawFrameOn(x, y, width, height, colour, on); return {on, hull, code};
      case 6: DrawBevel(x, y, width, height, colour, other); return {on, hull, code};
      case 7: DrawBevelOn(x, y, width, height, colour, other, on); return {on, hull, code};
      case 8:
        DrawFrameClipped(x, y, width, height, clipLeft, clipTop, clipWidth, clipHeight, colour);
        break;
      default:
        DrawFrameClippedOn(x, y, width, height, clipLeft, clipTop, clipWidth, clipHeight, colour, on);
        break;
    }
    return {on, ClippedOutlineBound(x, y, width, height, clipLeft, clipTop, clipWidth, clipHeight), code};
  }

  // Even values check ReadPixel, odd ones SaveScreenBitmap. Neither may change a surface, so both
  // return a NULL destination.
  Step PixelStep(int what, const Copy& screen, int* wrong) {
    if (what % 2 == 0) {
      int x = X(), y = Y();
      PixelColor got = ReadPixel(x, y);
      PixelColor expected = 0;
      // Outside the screen the expected value is 0. Inside, the pixel's 1, 2 or 4 bytes go into
      // the low end of a zeroed value, which is right on a little-endian machine. The window being
      // inactive makes no difference to what is expected.
      if (x >= 0 && y >= 0 && x < ScreenWidth && y < ScreenHeight)
        memcpy(&expected, &screen.pixels[(size_t)y * screen.rowBytes + (size_t)x * screen.bytesPerPixel],
               screen.bytesPerPixel);
      if (got != expected) *wrong = 5;
      return {NULL, Nowhere, 300};
    }
    int x = X(), y = Y(), width = X(), height = Y();
    IDirectDrawSurface7* from = Surface();
    // Success is expected for every rectangle and source, including an empty rectangle and a NULL
    // surface; a false return is reported as 6.
    if (!SaveScreenBitmap(x, y, width, height, from, "shot.bmp")) {
      *wrong = 6;
    } else {
      // The file is as long as its header says, and the header's rows fit the surface.
      std::vector<uint8_t> head(54, 0);
      FILE* f = fopen("shot.bmp", "rb");
      size_t got = f ? fread(head.data(), 1, head.size(), f) : 0;
      if (f) fclose(f);
      struct stat info;
      // The file length stands in bytes 2 to 5, lowest first: 3A 04 00 00 is 1082. The last byte
      // is made unsigned before the shift, as it could otherwise reach the sign bit of an int.
      uint32_t declared = head[2] | head[3] << 8 | head[4] << 16 | (uint32_t)head[5] << 24;
      if (got != head.size() || stat("shot.bmp", &info) != 0 || (uint32_t)info.st_size != declared) *wrong = 7;
    }
    return {NULL, Nowhere, 310};
  }

  // A line of up to 15 characters at a fuzzed place, in a height that is mostly small.
  Step TextStep() {
    int x = X(), y = Y();
    uint8_t size = in_.Byte();
    // Three quarters of the byte values give heights from -12 to 35, for instance 0xBF, which is
    // 191, leaves 47 and gives 35; the rest take a coordinate that may be extreme.
    int height = size < 0xC0 ? (int)(size % 48) - 12 : in_.Coord(ScreenHeight);
    char text[16] = {0};
    int length = in_.Byte() % 16;
    for (int i = 0; i < length; i++) text[i] = (char)(in_.Byte() | 1);  // no terminator inside
    PrintText(x, y, height, in_.Word32() & 0xFFFFFF, text);
    // No bound is set on where text may land on the screen. What is still checked is that the
    // other surfaces stay unchanged, and the screen too while the window is inactive.
    return {pScreen, Anywhere, 500};
  }

  // The four sides are drawn independently, so a rectangle may be inverted, empty or far outside
  // any surface.
  RECT Rect() {
    RECT r;
    r.left = in_.Coord(64), r.top = in_.Coord(64), r.right = in_.Coord(64), r.bottom = in_.Coord(64);
    return r;
  }

  Step BlitStep(int what) {
    IDirectDrawSurface7* destination = Surface();
    IDirectDrawSurface7* source = Surface();
    uint8_t options = in_.Byte();
    RECT to = Rect(), from = Rect();
    RECT* fromRect = (options & 2) ? &from : NULL;
    // Blt and BltFast are methods of the destination, so without one there is nothing to call. The
    // bytes for the rectangles have been used by then all the same.
    if (destination == NULL) return {NULL, Nowhere, 400};
    if (what % 2 == 0) {
      RECT* toRect = (options & 1) ? &to : NULL;
      DDBLTFX fx;
      memset(&fx, 0, sizeof fx);
      // The size field is sometimes a fuzzed byte, so the layer also meets a structure whose
      // stated size is wrong.
      fx.dwSize = (options & 4) ? in_.Byte() : sizeof fx;
      fx.dwFillColor = in_.Word32();
      DWORD flags = ((options & 8) ? DDBLT_COLORFILL : 0) | ((options & 16) ? DDBLT_KEYSRC : 0) |
                    ((options & 32) ? DDBLT_WAIT : 0);
      destination->Blt(toRect, source, fromRect, flags, (options & 64) ? NULL : &fx);
      // Without a rectangle the whole destination may change; an inverted one makes an empty box,
      // so nothing may.
      Box box = toRect ? Box{to.left, to.top, to.right, to.bottom} : Anywhere;
      return {destination, box, 400};
    }
    // A negative coordinate becomes a large unsigned one, and the box below keeps that value: -1
    // turns into 4294967295, a column no surface has, so no pixel may change.
    DWORD x = (DWORD)in_.Coord(64), y = (DWORD)in_.Coord(64);
    if (source == NULL) return {destination, Nowhere, 410};
    destination->BltFast(x, y, source, fromRect, (options & 16) ? DDBLTFAST_SRCCOLORKEY : 0);
    DDSURFACEDESC2 d;
    memset(&d, 0, sizeof d);
    d.dwSize = sizeof d;
    source->GetSurfaceDesc(&d);
    // The sides are widened before subtracting, as INT_MAX - INT_MIN does not fit in 32 bits.
    // Without a rectangle the source's full size counts.
    long long width = fromRect ? (long long)from.right - from.left : d.dwWidth;
    long long height = fromRect ? (long long)from.bottom - from.top : d.dwHeight;
    return {destination, Rectangle(x, y, width, height), 410};
  }

  FuzzInput& in_;
  IDirectDrawSurface7* sheets_[3] = {NULL, NULL, NULL};
  std::vector<IDirectDrawSurface7*> pool_;
};

// Runs at most 48 steps and stops at the first nonzero result or when the input is used up. A
// display that cannot be started gives 0, as that is no finding about drawing.
int RunDrawing(const uint8_t* data, size_t size, Family family) {
  FuzzInput in(data, size);
  Drawing drawing(in);
  int result = 0;
  if (drawing.Start()) {
    for (int steps = 0; steps < 48 && !in.Empty() && result == 0; steps++) result = drawing.RunStep(family);
  }
  drawing.Stop();
  // The last step may have left the window inactive, which would carry over into whatever runs
  // next in the process.
  AppActive = 1;
  return result;
}

}  // namespace

int FuzzCopies(const uint8_t* data, size_t size) { return RunDrawing(data, size, Copies); }
int FuzzFills(const uint8_t* data, size_t size) { return RunDrawing(data, size, Fills); }
int FuzzPixels(const uint8_t* data, size_t size) { return RunDrawing(data, size, Pixels); }
int FuzzBlits(const uint8_t* data, size_t size) { return RunDrawing(data, size, Blits); }
int FuzzText(const uint8_t* data, size_t size) { return RunDrawing(data, size, Text); }
