// Runs every benchmark in one process, their repetitions interleaved so that ours and the
// twin it is compared with see the same machine, and prints one table of ratios.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_world.h"
#include "bench/program_probe.h"
#include "video/video.h"

namespace {

// Keeps the time per iteration of every repetition; prints a dot per repetition.
class Collector : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      std::string name = run.benchmark_name();
      name = name.substr(0, name.find('/'));
      seconds[name].push_back(run.real_accumulated_time / (double)run.iterations);
      fputc('.', stderr);
    }
  }
  // Microseconds of the best repetition; negative when the benchmark did not run.
  double Best(const std::string& name) const {
    auto found = seconds.find(name);
    if (found == seconds.end() || found->second.empty()) return -1;
    return *std::min_element(found->second.begin(), found->second.end()) * 1e6;
  }
  size_t Repetitions() const {
    size_t n = 0;
    for (auto& entry : seconds) n = std::max(n, entry.second.size());
    return n;
  }

 private:
  std::map<std::string, std::vector<double>> seconds;
};

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void PrintValue(double v, const char* format) {
  if (v < 0)
    printf("%10s", "-");
  else
    printf(format, v);
}

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

// ours / bound when asked; the target column says what the row must reach.
struct Row {
  const char* label;
  const char* name;     // benchmark name without its .ours / .sdl2
  bool againstBound;
  const char* target;   // empty for none
  double maxToSdl;      // ours / SDL2 at most (0: none)
  double maxToBound;    // ours / bound at most (0: none)
  double maxMicros;     // at most (0: none)
};

void PrintRow(const Collector& c, const Row& row, double bound) {
  double ours = c.Best(std::string(row.name) + ".ours");
  double sdl = c.Best(std::string(row.name) + ".sdl2");
  printf("%-44s", row.label);
  PrintValue(ours, "%10.1f");
  PrintValue(sdl, "%10.1f");
  PrintValue(ours >= 0 && sdl > 0 ? ours / sdl : -1, "%10.2f");
  PrintValue(ours >= 0 && row.againstBound && bound > 0 ? ours / bound : -1, "%10.2f");
  if (row.target[0] && ours >= 0) {
    bool met = true;
    if (row.maxToSdl > 0) met = met && sdl > 0 && ours / sdl <= row.maxToSdl;
    if (row.maxToBound > 0) met = met && ours / bound <= row.maxToBound;
    if (row.maxMicros > 0) met = met && ours <= row.maxMicros;
    printf("   %-22s %s", row.target, Verdict(met));
  }
  printf("\n");
}

void PrintTable(const Collector& c, const std::vector<double>& startup, double memory) {
  double set = c.Best("bound.memset"), copy = c.Best("bound.memcpy");
  double bound = set >= 0 && copy >= 0 ? set + copy : -1;
  SDL_Surface* window = SDL_GetWindowSurface(TheSdlWindow());
  char presentLabel[64];
  snprintf(presentLabel, sizeof presentLabel, "4 present to the window (%dx%d, dummy)", window ? window->w : 0,
           window ? window->h : 0);
  const Row frames[] = {
      {"1 frame's work without its wait", "frame", true, "<= 1.5 x bound", 0, 1.5, 0},
      {"  the same, shown in the window", "frame.window", true, "", 0, 0, 0},
  };
  const Row primitives[] = {
      {"2 FillRectangle 800x600", "fill", true, ">= 1.5 x faster", 1 / 1.5, 0, 0},
      {"  PutSprite 300 keyed 16x16", "stars", false, ">= 1.5 x faster", 1 / 1.5, 0, 0},
      {"  PutSprite keyed 72x64", "ship", false, ">= 1.5 x faster", 1 / 1.5, 0, 0},
      {"  StretchImage 2x, 288x256 to 576x512", "stretch", false, ">= 1.5 x faster", 1 / 1.5, 0, 0},
      {"  PrintText \"Fps - 062\"", "text", false, ">= 1.5 x faster, < 2us", 1 / 1.5, 0, 2},
  };
  printf("\nMicroseconds per call, best of %zu interleaved repetitions\n", c.Repetitions());
  printf("%-44s%10s%10s%10s%10s   %s\n", "", "ours", "SDL2", "ours/SDL2", "ours/bound", "target");
  for (const Row& row : frames) {
    Row r = row;
    std::string name = row.name;
    if (name == "frame.window") {  // no twin: ours only
      double ours = c.Best("frame.window");
      printf("%-44s", r.label);
      PrintValue(ours, "%10.1f");
      printf("%10s%10s", "-", "-");
      PrintValue(ours >= 0 && bound > 0 ? ours / bound : -1, "%10.2f");
      printf("\n");
      continue;
    }
    PrintRow(c, r, bound);
  }
  for (const Row& row : primitives) PrintRow(c, row, bound);
  printf("%-44s", "3 bound: memset 960,000 bytes");
  PrintValue(set, "%10.1f");
  printf("\n%-44s", "  bound: memcpy 960,000 bytes");
  PrintValue(copy, "%10.1f");
  printf("\n%-44s", "  bound: memset + memcpy");
  PrintValue(bound, "%10.1f");
  printf("%30.2f\n", 1.0);
  Row present = {presentLabel, "present", true, "<= 2.5 x bound", 0, 2.5, 0};
  PrintRow(c, present, bound);
  double first = Median(startup);
  printf("%-44s", "5 start-up to first presented frame, ms");
  PrintValue(first, "%10.1f");
  printf("%40s   %-22s %s\n", "", "< 100 ms", first >= 0 ? Verdict(first < 100) : "-");
  printf("%-44s", "  peak resident memory, 1000 frames, MB");
  PrintValue(memory, "%10.1f");
  printf("%40s   %-22s %s\n", "", "< 30 MB", memory >= 0 ? Verdict(memory < 30) : "-");
}

}  // namespace

int main(int argc, char** argv) {
  ProbeKind kind;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (argc > 1 && IsProbeFlag(argv[1], &kind)) return RunProbe(kind);

  // The program's start-up first, while nothing else runs: the median of five.
  std::vector<double> startup;
  for (int i = 0; i < 5; i++) {
    double ms;
    if (MeasureProbe("/proc/self/exe", ProbeStartup, &ms)) startup.push_back(ms);
  }
  double memory = -1;
  if (!MeasureProbe("/proc/self/exe", ProbeMemory, &memory)) memory = -1;

  std::vector<char*> args = {argv[0]};
  char repetitions[] = "--benchmark_repetitions=7";
  char interleaved[] = "--benchmark_enable_random_interleaving=true";
  char minTime[] = "--benchmark_min_time=0.1";
  args.push_back(repetitions);
  args.push_back(interleaved);
  args.push_back(minTime);
  for (int i = 1; i < argc; i++) args.push_back(argv[i]);  // the caller's flags win
  int count = (int)args.size();
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  StartWorld();
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  fputc('\n', stderr);
  PrintTable(collector, startup, memory);
  fflush(stdout);
  ReleaseDirectDraw();  // as the program's teardown does
  benchmark::Shutdown();
  return 0;
}
