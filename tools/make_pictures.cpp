// Makes the demo's pictures: the star sheet, the ship sheet and the 8-bit palette.
//
//   make_pictures DIRECTORY   writes DIRECTORY/star.bmp, ostrane2.bmp and palette.bmp
//
// Everything is computed from fixed numbers, so every run writes byte-identical files.
// The sheets are 24-bit bitmaps whose transparent pixels are exactly magenta (255, 0, 255).
// Outer edges are hard against the magenta: a pixel is either wholly magenta or a colour
// of its own. Edge pixels that the shape covers only in part are blended with the scene's
// near-black background (15, 15, 15), never with the key, so no magenta fringe can show.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bitmap_files.h"
#include "drawing.h"

namespace {

const double Pi = 3.14159265358979323846;

const Rgb Background = {15, 15, 15};

// ---- The star sheet --------------------------------------------------------------------

// A small star: a round core with four thin rays, at brightness 0 (dim) to 1 (bright).
// The three cells are three steps of one twinkle, so stepping through them reads as twinkling.
Sample StarAt(double x, double y, double brightness) {
  const double cx = 8.0, cy = 8.0;
  double dx = x - cx, dy = y - cy;
  double r = std::sqrt(dx * dx + dy * dy);
  double coreRadius = 0.9 + 0.9 * brightness;
  double core = std::exp(-(r * r) / (2 * coreRadius * coreRadius));
  double rayLength = 2.0 + 4.5 * brightness;
  double rayWidth = 0.45 + 0.15 * brightness;
  double rayX = std::exp(-std::fabs(dx) / rayLength) * std::exp(-(dy * dy) / (2 * rayWidth * rayWidth));
  double rayY = std::exp(-std::fabs(dy) / rayLength) * std::exp(-(dx * dx) / (2 * rayWidth * rayWidth));
  double light = core + (0.35 + 0.5 * brightness) * (rayX + rayY);
  light *= 0.45 + 0.55 * brightness;
  if (light < 0.09) return {false, {}};
  light = Clamp01(light);
  // Blue-white at the rim, white in the middle.
  Rgb rim = {120, 150, 230};
  Rgb centre = {255, 255, 255};
  Rgb c = Mix(rim, centre, Smooth(0.25, 0.9, light));
  return {true, Mix(Background, c, Smooth(0.0, 0.55, light))};
}

Image MakeStarSheet() {
  Image image;
  image.Resize(48, 16);
  FillKey(image);
  const double brightness[3] = {0.25, 0.6, 1.0};
  for (int phase = 0; phase < 3; phase++) {
    double b = brightness[phase];
    RenderCell(image, phase * 16, 0, 16, 16, Background, [b](double x, double y) { return StarAt(x, y, b); });
  }
  return image;
}

// ---- The ship sheet --------------------------------------------------------------------

const int FrameWidth = 72, FrameHeight = 64, FrameCount = 32;
const double Axis = 36.0;  // the ship is mirror-symmetric about this column

struct Point {
  double x, y;
};

bool InPolygon(const Point* p, int n, double x, double y) {
  bool in = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
      in = !in;
  }
  return in;
}

// Light comes from the upper left and from above the picture.
double Lambert(double nx, double ny, double nz) {
  const double lx = -0.45, ly = -0.55, lz = 0.70;
  double d = nx * lx + ny * ly + nz * lz;
  return 0.32 + 0.68 * Clamp01(d);
}

// Half width of the fuselage at height y, 0 outside it: an ogive nose, a straight body and
// a short taper to the engine block.
double FuselageHalfWidth(double y) {
  const double nose = 2.5, shoulder = 19.0, tailStart = 44.0, tail = 50.0;
  if (y < nose || y > tail) return 0;
  if (y < shoulder) {
    double t = (y - nose) / (shoulder - nose);
    return 6.5 * std::sqrt(t) * (1.0 - 0.15 * (1 - t));
  }
  if (y < tailStart) return 6.5;
  return 6.5 - 1.5 * (y - tailStart) / (tail - tailStart);
}

// Everything that moves over the loop of 32 frames; each sine has a whole number of periods.
struct ShipFrameState {
  double flameLength[2];  // left and right engine
  double flameWobble;
  bool leftLight, rightLight, tailStrobe;
  double beaconAngle;  // direction of the rotating beacon's beam
};

ShipFrameState FrameState(int k) {
  double t = 2 * Pi * k / FrameCount;
  ShipFrameState s;
  s.flameLength[0] = 9.0 + 1.6 * std::sin(3 * t) + 0.9 * std::sin(7 * t + 1.1) + 0.5 * std::sin(11 * t + 0.3);
  s.flameLength[1] = 9.0 + 1.6 * std::sin(3 * t + 2.1) + 0.9 * std::sin(7 * t + 4.0) + 0.5 * std::sin(11 * t + 2.2);
  s.flameWobble = t;
  // A loop lasts about two thirds of a second in the demo (64 frames): the wingtip lights
  // blink in turn once a loop, the tail strobe double-flashes, the beacon turns once.
  s.leftLight = k < 6;
  s.rightLight = k >= 16 && k < 22;
  s.tailStrobe = k == 8 || k == 10;
  s.beaconAngle = t;
  return s;
}

const Rgb HullLight = {214, 220, 230};
const Rgb HullDark = {52, 58, 76};
const Rgb WingBase = {140, 150, 170};
const Rgb Accent = {200, 52, 40};
const Rgb EngineMetal = {104, 108, 118};

Rgb HullShade(double light) { return Mix(HullDark, HullLight, light); }

// The engine flame below nozzle centre (cx, top): hot white core, yellow, orange, red tips.
Sample FlameAt(double x, double y, double cx, double top, double length, double wobble) {
  double v = (y - top) / length;  // 0 at the nozzle, 1 at the tip
  if (v < 0 || v > 1) return {false, {}};
  double halfWidth = 2.9 * std::pow(1 - v, 0.55) * (0.85 + 0.15 * std::sin(9 * v + 4 * wobble));
  double u = std::fabs(x - cx) / (halfWidth + 1e-9);
  if (u > 1) return {false, {}};
  double heat = (1 - v * v) * (1 - u * u);
  if (heat < 0.04) return {false, {}};
  Rgb c;
  if (heat > 0.7)
    c = Mix({255, 226, 120}, {255, 252, 235}, (heat - 0.7) / 0.3);
  else if (heat > 0.35)
    c = Mix({255, 140, 30}, {255, 226, 120}, (heat - 0.35) / 0.35);
  else
    c = Mix({170, 40, 20}, {255, 140, 30}, heat / 0.35);
  return {true, c};
}

// A navigation light: a small lit dot with a short glow, or an unlit lens.
bool LightAt(double x, double y, double cx, double cy, bool on, Rgb colour, Rgb& out, double radius = 1.3) {
  double d = std::hypot(x - cx, y - cy);
  if (d > radius) return false;
  out = on ? Mix(colour, {255, 255, 255}, Clamp01(0.8 - d / radius)) : Scale(colour, 0.35);
  return true;
}

Sample ShipAt(double x, double y, const ShipFrameState& s) {
  double dx = x - Axis;
  double ax = std::fabs(dx);
  bool left = dx < 0;
  Rgb lamp;

  // Lights sit on top of everything.
  if (LightAt(x, y, 7.0, 44.5, s.leftLight, {255, 40, 30}, lamp)) return {true, lamp};
  if (LightAt(x, y, 65.0, 44.5, s.rightLight, {40, 255, 80}, lamp)) return {true, lamp};
  if (LightAt(x, y, Axis, 47.8, s.tailStrobe, {230, 240, 255}, lamp, 1.1)) return {true, lamp};

  // Beacon on the spine behind the cockpit: an amber lens whose beam turns.
  const double beaconY = 30.0;
  double bd = std::hypot(dx, y - beaconY);
  double beamGlow = 0;
  {
    double angle = std::atan2(y - beaconY, dx);
    double facing = std::cos(angle - s.beaconAngle);
    beamGlow = std::pow(Clamp01(facing), 6) * Clamp01(1 - bd / 9.0);
  }
  if (bd < 1.6) {
    double flash = 0.5 + 0.5 * std::cos(s.beaconAngle * 2);
    return {true, Mix({150, 80, 10}, {255, 220, 120}, flash)};
  }

  // Cockpit canopy: a glass teardrop, dark blue with a sky highlight at its upper left.
  {
    double cy = 15.5, rx = 3.3, ry = 6.5;
    double ex = dx / rx, ey = (y - cy) / ry;
    if (ey < 0) ey *= 0.8;  // a sharper front
    double e = ex * ex + ey * ey;
    if (e < 1) {
      double nz = std::sqrt(1 - e);
      double light = Lambert(ex * 0.8, ey * 0.8, nz);
      Rgb glass = Mix({16, 34, 72}, {80, 150, 210}, light * light);
      double glint = std::exp(-(std::pow(dx + 1.2, 2) + std::pow(y - (cy - 2.8), 2)) / 0.9);
      glass = Mix(glass, {235, 248, 255}, Clamp01(glint));
      if (e > 0.78) glass = Mix({40, 44, 54}, glass, 0.35);  // the canopy frame
      return {true, glass};
    }
  }

  // Engines: two nacelles at the back, over the body, each with a nozzle glowing from within.
  const double engineX = 6.0, engineTop = 36.0, engineBottom = 52.0, engineRadius = 3.4;
  double eu = ax - engineX;
  double engineFront = engineTop + engineRadius - std::sqrt(Clamp01(1 - (eu / engineRadius) * (eu / engineRadius))) * engineRadius;
  if (std::fabs(eu) < engineRadius && y > engineFront && y < engineBottom) {
    double nx = eu / engineRadius;
    double light = Lambert(left ? -nx : nx, y < engineTop + engineRadius ? -0.6 : 0, std::sqrt(Clamp01(1 - nx * nx)));
    Rgb metal = Mix({38, 40, 46}, EngineMetal, light * 1.3);
    if (y > engineBottom - 2.2) {
      metal = Mix({40, 36, 36}, {255, 150, 60}, Clamp01(1 - std::fabs(nx) * 1.4) * 0.9);
    } else if (std::fabs(y - 44.0) < 0.4) {
      metal = Scale(metal, 0.7);
    }
    return {true, Add(metal, Scale({255, 170, 60}, 0.5 * beamGlow))};
  }

  // Fuselage: a cylinder shaded across its width, with seams and a red nose band.
  double hw = FuselageHalfWidth(y);
  if (hw > 0 && ax <= hw) {
    double nx = dx / hw;
    double nz = std::sqrt(Clamp01(1 - nx * nx));
    double ny = y < 19 ? -0.45 * (1 - (y - 2.5) / 16.5) : 0;
    Rgb hull = HullShade(Lambert(nx, ny, nz));
    if (std::fabs(y - 24.5) < 0.35 || std::fabs(y - 37.5) < 0.35) hull = Scale(hull, 0.72);
    if (ax < 0.3 && y > 23 && y < 44) hull = Scale(hull, 0.82);  // spine seam
    if (y > 8.2 && y < 9.6) hull = Mix(hull, Accent, 0.8);
    return {true, Add(hull, Scale({255, 170, 60}, 0.6 * beamGlow))};
  }

  // Wings: swept back from the body, a red stripe along the leading edge, darker flaps.
  static const Point wing[] = {{30.0, 21.0}, {15.0, 34.0}, {6.0, 41.0}, {5.5, 47.0}, {12.0, 47.5}, {30.0, 44.0}};
  double wx = Axis - ax;  // the right wing is the mirror of the left
  if (InPolygon(wing, 6, wx, y)) {
    double lead = 21.0 + (30.0 - wx) * (20.0 / 24.0);  // the leading edge at this column
    double back = y - lead;
    // Brighter at the root and towards the light on the left.
    double light = 0.55 + 0.25 * Clamp01(1 - back / 14.0) + 0.2 * Clamp01((wx - 6) / 24) - (left ? 0.0 : 0.12);
    Rgb hull = Mix(HullDark, WingBase, light);
    if (back > 0.6 && back < 2.2 && wx > 9) hull = Mix(hull, Accent, 0.85);
    if (std::fabs(wx - 20.5) < 0.3 && back > 2.2) hull = Scale(hull, 0.78);  // panel seam
    double trailing = 44.0 + (30.0 - wx) * (3.5 / 24.0);
    if (y > trailing - 1.6) hull = Scale(hull, 0.7);
    return {true, Add(hull, Scale({255, 170, 60}, 0.5 * beamGlow))};
  }

  // Wingtip cannons: thin barrels along the tips.
  {
    double u = wx - 8.2;
    if (std::fabs(u) < 1.0 && y > 26.0 && y < 44.0) {
      double light = Lambert(u, 0, std::sqrt(Clamp01(1 - u * u)));
      Rgb metal = Mix({40, 42, 48}, {170, 176, 186}, light);
      if (y < 27.5) metal = Scale(metal, 0.6);  // muzzle
      return {true, metal};
    }
  }

  // The flames below the nozzles.
  if (std::fabs(eu) < 2.6)
    return FlameAt(ax, y, engineX, engineBottom, s.flameLength[left ? 0 : 1], s.flameWobble + (left ? 0 : 1.7));
  return {false, {}};
}

Image MakeShipSheet() {
  Image image;
  image.Resize(FrameWidth * 8, FrameHeight * 4);
  FillKey(image);
  for (int k = 0; k < FrameCount; k++) {
    ShipFrameState state = FrameState(k);
    RenderCell(image, (k % 8) * FrameWidth, (k / 8) * FrameHeight, FrameWidth, FrameHeight, Background,
               [&state](double x, double y) { return ShipAt(x, y, state); });
  }
  return image;
}

// ---- The palette -----------------------------------------------------------------------

// The 8-bit mode's colours: a 6 by 6 by 6 colour cube, a grey ramp, magenta at index 254
// (the transparent colour there) and white at 255. The cube's own magenta corner is moved off
// magenta so that index 254 is the only entry of that colour.
bool WritePalette(const std::string& path) {
  uint8_t table[256][3];
  for (int i = 0; i < 216; i++) {
    table[i][0] = (uint8_t)(51 * (i / 36));
    table[i][1] = (uint8_t)(51 * ((i / 6) % 6));
    table[i][2] = (uint8_t)(51 * (i % 6));
  }
  table[5 * 36 + 5][0] = 230;
  table[5 * 36 + 5][2] = 230;
  for (int i = 216; i < 254; i++) {
    uint8_t v = (uint8_t)(8 + (i - 216) * 6);
    table[i][0] = table[i][1] = table[i][2] = v;
  }
  table[254][0] = 255;
  table[254][1] = 0;
  table[254][2] = 255;
  table[255][0] = table[255][1] = table[255][2] = 255;

  // The picture shows each entry once, 16 by 16.
  std::vector<uint8_t> out;
  PutHeaders(out, 16, 16, 8, 16);
  for (int i = 0; i < 256; i++) {
    out.push_back(table[i][2]);
    out.push_back(table[i][1]);
    out.push_back(table[i][0]);
    out.push_back(0);
  }
  for (int y = 15; y >= 0; y--)
    for (int x = 0; x < 16; x++) out.push_back((uint8_t)(y * 16 + x));
  return WriteFile(path, out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  bool ok = Write24(dir + "/star.bmp", MakeStarSheet());
  ok = Write24(dir + "/ostrane2.bmp", MakeShipSheet()) && ok;
  ok = WritePalette(dir + "/palette.bmp") && ok;
  if (!ok) {
    std::fprintf(stderr, "%s: cannot write the pictures into %s\n", argv[0], dir.c_str());
    return 1;
  }
  return 0;
}
