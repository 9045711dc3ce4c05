// The bound: clearing and copying the frame's 960,000 bytes with the C library, the least
// that a clear and a present can cost.
#include <benchmark/benchmark.h>
#include <string.h>

namespace {

const size_t FrameBytes = 800 * 600 * 2;
alignas(64) unsigned char Frame[FrameBytes];
alignas(64) unsigned char Shown[FrameBytes];

void BoundMemset(benchmark::State& state) {
  for (auto _ : state) {
    unsigned char* frame = Frame;
    benchmark::DoNotOptimize(frame);
    memset(frame, 0x21, FrameBytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BoundMemset)->Name("bound.memset");

void BoundMemcpy(benchmark::State& state) {
  for (auto _ : state) {
    unsigned char *shown = Shown, *frame = Frame;
    benchmark::DoNotOptimize(shown);
    benchmark::DoNotOptimize(frame);
    memcpy(shown, frame, FrameBytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BoundMemcpy)->Name("bound.memcpy");

}  // namespace
