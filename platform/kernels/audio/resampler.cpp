// Output frame k stands at source position k * rate / outputRate, kept as a whole frame and
// a remainder in units of 1 / outputRate so that long sounds never drift. A frame that falls
// between two source frames waits for the second one; a flush lets the last ones out, holding
// the final source frame.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <new>
#include <vector>

#include "audio/resampler.h"

struct Resampler {
  int bits, channels, rate, outputRate;
  int frameBytes;
  std::vector<uint8_t> partial;  // bytes of a source frame split between two puts
  std::vector<float> source;     // stereo source frames not yet passed
  long long base = 0;            // the source frame the next output frame starts from
  long long remainder = 0;       // and how far past it, in units of 1 / outputRate
  bool flushed = false;
  std::vector<float> ready;      // stereo output frames to take
  size_t readyStart = 0;
};

namespace {

void Decode(Resampler* c, const uint8_t* bytes, int frames) {
  size_t at = c->source.size();
  c->source.resize(at + 2 * (size_t)frames);
  float* out = c->source.data() + at;
  for (int i = 0; i < frames; i++) {
    float left, right;
    if (c->bits == 8) {
      left = (bytes[0] - 128) / 128.0f;
      right = c->channels == 2 ? (bytes[1] - 128) / 128.0f : left;
    } else {
      left = (int16_t)(bytes[0] | bytes[1] << 8) / 32768.0f;
      right = c->channels == 2 ? (int16_t)(bytes[2] | bytes[3] << 8) / 32768.0f : left;
    }
    out[2 * i] = left;
    out[2 * i + 1] = right;
    bytes += c->frameBytes;
  }
}

// Makes every output frame whose source frames are there, then drops the source frames
// that no later output frame needs.
void Advance(Resampler* c) {
  long long count = (long long)c->source.size() / 2;
  const float* s = c->source.data();
  while (c->base < count) {
    bool between = c->remainder != 0;
    if (between && c->base + 1 >= count && !c->flushed) break;
    float l = s[2 * c->base], r = s[2 * c->base + 1];
    if (between && c->base + 1 < count) {
      float t = (float)((double)c->remainder / c->outputRate);
      l += (s[2 * c->base + 2] - l) * t;
      r += (s[2 * c->base + 3] - r) * t;
    }
    c->ready.push_back(l);
    c->ready.push_back(r);
    c->remainder += c->rate;
    c->base += c->remainder / c->outputRate;
    c->remainder %= c->outputRate;
  }
  long long drop = std::min(c->base, count);
  c->source.erase(c->source.begin(), c->source.begin() + 2 * drop);
  c->base -= drop;
  if (c->flushed && c->source.empty()) {
    // The input ended: a later put starts a new sound from its first frame.
    c->base = 0;
    c->remainder = 0;
    c->flushed = false;
  }
}

}  // namespace

Resampler* CreateResampler(int bits, int channels, int rate, int outputRate) {
  if ((bits != 8 && bits != 16) || (channels != 1 && channels != 2) || rate <= 0 || outputRate <= 0) return NULL;
  Resampler* c = new (std::nothrow) Resampler();
  if (c == NULL) return NULL;
  c->bits = bits;
  c->channels = channels;
  c->rate = rate;
  c->outputRate = outputRate;
  c->frameBytes = bits / 8 * channels;
  return c;
}

void DestroyResampler(Resampler* c) { delete c; }

bool PutSamples(Resampler* c, const void* samples, int bytes) {
  if (c == NULL || bytes < 0 || (samples == NULL && bytes > 0)) return false;
  const uint8_t* in = static_cast<const uint8_t*>(samples);
  if (!c->partial.empty()) {
    int take = std::min(bytes, c->frameBytes - (int)c->partial.size());
    c->partial.insert(c->partial.end(), in, in + take);
    in += take;
    bytes -= take;
    if ((int)c->partial.size() < c->frameBytes) return true;
    Decode(c, c->partial.data(), 1);
    c->partial.clear();
  }
  int frames = bytes / c->frameBytes;
  Decode(c, in, frames);
  c->partial.assign(in + (size_t)frames * c->frameBytes, in + bytes);
  Advance(c);
  return true;
}

void FlushSamples(Resampler* c) {
  if (c == NULL) return;
  c->partial.clear();  // a frame never completed is not played
  if (c->source.empty()) return;
  c->flushed = true;
  Advance(c);
}

int TakeFrames(Resampler* c, float* out, int frames) {
  if (c == NULL || out == NULL || frames <= 0) return 0;
  int n = std::min(frames, FramesReady(c));
  if (n == 0) return 0;  // an empty list of frames may hold no memory to copy from
  memcpy(out, c->ready.data() + c->readyStart, sizeof(float) * 2 * (size_t)n);
  c->readyStart += 2 * (size_t)n;
  // The frames taken are dropped once they are half of what is kept.
  if (c->readyStart * 2 >= c->ready.size()) {
    c->ready.erase(c->ready.begin(), c->ready.begin() + (ptrdiff_t)c->readyStart);
    c->readyStart = 0;
  }
  return n;
}

int FramesReady(Resampler* c) {
  return c ? (int)((c->ready.size() - c->readyStart) / 2) : 0;
}

void ClearSamples(Resampler* c) {
  if (c == NULL) return;
  c->partial.clear();
  c->source.clear();
  c->ready.clear();
  c->readyStart = 0;
  c->base = 0;
  c->remainder = 0;
  c->flushed = false;
}
