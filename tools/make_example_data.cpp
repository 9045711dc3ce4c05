// Makes the example games' pictures and sounds.
//
//   make_example_data DIRECTORY   writes DIRECTORY/panel/data/ and DIRECTORY/pictures/data/
//
// As with the demo's pictures everything comes from fixed numbers, so every run writes the
// same bytes; sprites are 24-bit with exactly magenta (255, 0, 255) where they are clear.
// Sounds are 22,050 Hz, 16-bit, mono.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bitmap_files.h"
#include "drawing.h"
#include "wave_files.h"

namespace {

const double Pi = 3.14159265358979323846;
const int Rate = 22050;

double Distance(double x0, double y0, double x1, double y1) { return std::hypot(x1 - x0, y1 - y0); }

// ---- The panel -------------------------------------------------------------------------

const Rgb ButtonFace = {180, 180, 190};  // what the icons are drawn on
const Rgb IconInk = {30, 40, 70};

// A loudspeaker facing `side` (-1 left, 1 right) with two arcs of sound on that side.
Sample SpeakerAt(double x, double y, int side) {
  double u = side > 0 ? x : 24 - x;  // 0 at the speaker's back
  bool box = u >= 3 && u < 8 && y >= 9 && y < 15;
  bool cone = u >= 7 && u < 12 && std::fabs(y - 12) < (u - 7) * 1.2 + 3;
  double r = Distance(u, y, 9, 12);
  bool arcs = u > 13 && ((r > 6 && r < 7.6) || (r > 9.5 && r < 11.1)) && std::fabs(y - 12) < (u - 9) * 0.9;
  if (box || cone || arcs) return {true, IconInk};
  return {false, {}};
}

// A quaver: a head, a stem and a flag.
Sample NoteAt(double x, double y) {
  double dx = (x - 9) / 4.2, dy = (y - 18) / 3.0;
  bool head = dx * dx + dy * dy < 1;
  bool stem = x >= 12 && x < 14 && y >= 4 && y < 18;
  bool flag = x >= 13 && x < 19 && y >= 4 && y < 4 + (19 - x) * 0.9 && y > 4 + (x - 13) * 0.8;
  if (head || stem || flag) return {true, IconInk};
  return {false, {}};
}

Image MakeIcons() {
  Image image;
  image.Resize(72, 24);
  FillKey(image);
  RenderCell(image, 0, 0, 24, 24, ButtonFace, [](double x, double y) { return SpeakerAt(x, y, -1); });
  RenderCell(image, 24, 0, 24, 24, ButtonFace, [](double x, double y) { return SpeakerAt(x, y, 1); });
  RenderCell(image, 48, 0, 24, 24, ButtonFace, [](double x, double y) { return NoteAt(x, y); });
  return image;
}

int16_t ToSample(double v) { return (int16_t)std::lround(std::fmax(-1, std::fmin(1, v)) * 32767); }

// A click: 0.3 s of 1,000 Hz at half the full scale, with a fast attack and a steady decay.
std::vector<int16_t> MakeClick() {
  std::vector<int16_t> s;
  int n = Rate * 3 / 10;
  for (int i = 0; i < n; i++) {
    double t = (double)i / Rate;
    double envelope = std::fmin(1, t / 0.004) * std::exp(-t / 0.12);
    s.push_back(ToSample(0.5 * envelope * std::sin(2 * Pi * 1000 * t)));
  }
  return s;
}

// A tone that loops without a seam: 0.5 s holding exactly 220 periods of 440 Hz.
std::vector<int16_t> MakeTone() {
  std::vector<int16_t> s;
  int n = Rate / 2;
  for (int i = 0; i < n; i++) s.push_back(ToSample(0.25 * std::sin(2 * Pi * 220 * i / n)));
  return s;
}

// ---- The picture toy -------------------------------------------------------------------

const Rgb ToyBackground = {24, 24, 32};

// The picture: sky, sun, two ranges of hills and a lake, 128 by 96, every pixel opaque.
void DrawLandscape(Image& image) {
  for (int y = 0; y < 96; y++) {
    for (int x = 0; x < 128; x++) {
      Rgb c = Mix({70, 120, 200}, {235, 190, 150}, Smooth(0, 60, y));
      if (Distance(x + 0.5, y + 0.5, 92, 30) < 11) c = {255, 235, 120};
      double far = 52 + 8 * std::sin(x * 0.07) + 4 * std::sin(x * 0.19 + 1);
      double near = 64 + 6 * std::sin(x * 0.05 + 2) + 3 * std::sin(x * 0.23);
      if (y > far) c = Mix({90, 110, 140}, {60, 80, 110}, Smooth(far, far + 20, y));
      if (y > near) c = Mix({60, 130, 60}, {30, 80, 30}, Smooth(near, 96, y));
      if (y > 82 && x > 20 && x < 80) c = Mix({40, 90, 170}, {20, 50, 120}, (y - 82) / 14.0);
      image.Set(x, y, (uint8_t)std::lround(c.r), (uint8_t)std::lround(c.g), (uint8_t)std::lround(c.b));
    }
  }
}

// A shaded ball lit from the top left.
Sample BallAt(double x, double y) {
  double r = Distance(x, y, 16, 16);
  if (r > 14) return {false, {}};
  double light = Clamp01(1 - Distance(x, y, 11, 10) / 20);
  return {true, Mix({120, 20, 20}, {255, 120, 100}, light)};
}

// A diamond with a lighter upper half.
Sample GemAt(double x, double y) {
  double d = std::fabs(x - 16) / 13 + std::fabs(y - 16) / 15;
  if (d > 1) return {false, {}};
  return {true, y < 16 ? Rgb{120, 200, 255} : Rgb{30, 90, 200}};
}

// A ring: the key shows through its middle.
Sample RingAt(double x, double y) {
  double r = Distance(x, y, 16, 16);
  if (r > 14 || r < 8) return {false, {}};
  return {true, Mix({250, 220, 60}, {180, 130, 20}, (r - 8) / 6)};
}

// A five-pointed star.
Sample StarAt(double x, double y) {
  double dx = x - 16, dy = y - 17;
  double a = std::atan2(dy, dx) + Pi / 2;
  double k = std::fmod(std::fabs(a) * 5 / (2 * Pi), 1.0);
  double reach = 6 + 8 * std::fabs(1 - 2 * k);
  if (std::hypot(dx, dy) > reach) return {false, {}};
  return {true, {245, 245, 255}};
}

Image MakeSheet() {
  Image image;
  image.Resize(256, 96);
  FillKey(image);
  DrawLandscape(image);
  RenderCell(image, 128, 0, 32, 32, ToyBackground, BallAt);
  RenderCell(image, 160, 0, 32, 32, ToyBackground, GemAt);
  RenderCell(image, 192, 0, 32, 32, ToyBackground, RingAt);
  RenderCell(image, 224, 0, 32, 32, ToyBackground, StarAt);
  return image;
}

// A blip: 0.12 s of 660 Hz falling to 440 Hz.
std::vector<int16_t> MakeBlip() {
  std::vector<int16_t> s;
  int n = Rate * 12 / 100;
  double phase = 0;
  for (int i = 0; i < n; i++) {
    double t = (double)i / n;
    phase += 2 * Pi * (660 - 220 * t) / Rate;
    s.push_back(ToSample(0.4 * (1 - t) * std::sin(phase)));
  }
  return s;
}

// The arena's shot: 0.15 s of noise over a falling 900 Hz tone, fading out.
std::vector<int16_t> MakeShot() {
  std::vector<int16_t> s;
  int n = Rate * 15 / 100;
  double phase = 0;
  unsigned noise = 12345;
  for (int i = 0; i < n; i++) {
    double t = (double)i / n;
    phase += 2 * Pi * (900 - 600 * t) / Rate;
    noise = noise * 1103515245u + 12345u;
    double hiss = ((double)((noise >> 16) & 0x7FFF) / 16384.0 - 1) * 0.15;
    s.push_back(ToSample((0.35 * std::sin(phase) + hiss) * (1 - t) * (1 - t)));
  }
  return s;
}

// The arena's music: 4 s that loop, a bass line of four notes under an arpeggio.
std::vector<int16_t> MakeMusic() {
  static const double Bass[4] = {110.0, 130.81, 98.0, 146.83};
  std::vector<int16_t> s;
  int n = Rate * 4;
  double bassPhase = 0, leadPhase = 0;
  for (int i = 0; i < n; i++) {
    int beat = i / (Rate / 4);  // sixteen beats a loop
    double within = (double)(i % (Rate / 4)) / (Rate / 4);
    double bass = Bass[(beat / 4) % 4];
    double lead = bass * (beat % 4 == 0 ? 4 : beat % 4 == 1 ? 5 : beat % 4 == 2 ? 6 : 8) / 2;
    bassPhase += 2 * Pi * bass / Rate;
    leadPhase += 2 * Pi * lead / Rate;
    double envelope = 1 - within * 0.7;
    s.push_back(ToSample(0.22 * std::sin(bassPhase) + 0.12 * envelope * std::sin(leadPhase)));
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  std::string panel = std::string(argv[1]) + "/panel/data", toy = std::string(argv[1]) + "/pictures/data";
  std::string arena = std::string(argv[1]) + "/arena/data";
  bool ok = Write24(panel + "/icons.bmp", MakeIcons());
  ok = WriteWave16(panel + "/click.wav", Rate, 1, MakeClick()) && ok;
  ok = WriteWave16(panel + "/tone.wav", Rate, 1, MakeTone()) && ok;
  ok = Write24(toy + "/sheet.bmp", MakeSheet()) && ok;
  ok = WriteWave16(toy + "/blip.wav", Rate, 1, MakeBlip()) && ok;
  ok = WriteWave16(arena + "/shot.wav", Rate, 1, MakeShot()) && ok;
  ok = WriteWave16(arena + "/music.wav", Rate, 1, MakeMusic()) && ok;
  if (!ok) {
    std::fprintf(stderr, "%s: cannot write the examples' data below %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
