// Colours as real numbers and the renderer of keyed sprite cells, shared by the generators.
#pragma once

#include <cmath>
#include <cstdint>

#include "bitmap_files.h"

struct Rgb {
  double r, g, b;
};

inline Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb Scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb Add(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline double Smooth(double e0, double e1, double v) {
  double t = Clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// What a point of a picture shows: nothing (the key shows through) or a colour.
struct Sample {
  bool inside;
  Rgb colour;
};

const int SubSamples = 4;  // 4 by 4 samples a pixel

// Renders one cell: each pixel averages its samples. The inner boundaries between parts come
// out smooth; at the outline a pixel covered at least half is opaque, blended with the
// background the sprite is meant for by its coverage; any other pixel is pure magenta.
template <typename Shader>
void RenderCell(Image& image, int left, int top, int width, int height, Rgb background, Shader shade) {
  for (int py = 0; py < height; py++) {
    for (int px = 0; px < width; px++) {
      Rgb sum = {0, 0, 0};
      int hits = 0;
      for (int sy = 0; sy < SubSamples; sy++) {
        for (int sx = 0; sx < SubSamples; sx++) {
          double x = px + (sx + 0.5) / SubSamples;
          double y = py + (sy + 0.5) / SubSamples;
          Sample s = shade(x, y);
          if (!s.inside) continue;
          sum = Add(sum, s.colour);
          hits++;
        }
      }
      double coverage = (double)hits / (SubSamples * SubSamples);
      if (coverage < 0.5) {
        image.Set(left + px, top + py, 255, 0, 255);
        continue;
      }
      Rgb c = Mix(background, Scale(sum, 1.0 / hits), 0.4 + 0.6 * coverage);
      int r = (int)std::lround(std::fmin(255, std::fmax(0, c.r)));
      int g = (int)std::lround(std::fmin(255, std::fmax(0, c.g)));
      int b = (int)std::lround(std::fmin(255, std::fmax(0, c.b)));
      // A colour that a 16-bit display would truncate to the key would vanish: keep it off it.
      if (r >= 248 && g < 4 && b >= 248) g = 4;
      image.Set(left + px, top + py, (uint8_t)r, (uint8_t)g, (uint8_t)b);
    }
  }
}

inline void FillKey(Image& image) {
  for (int y = 0; y < image.height; y++)
    for (int x = 0; x < image.width; x++) image.Set(x, y, 255, 0, 255);
}
