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

// A number in its column, or "-" when there is none (negative).
void Cell(double v, int width, int decimals) {
  if (v < 0)
    printf("%*s", width, "-");
  else
    printf("%*.*f", width, decimals, v);
}

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

// One line: ours, its SDL2 twin, the two ratios and the target with its verdict.
struct Row {
  const char* label;
  const char* name;    // benchmark name without .ours / .sdl2
  bool againstBound;   // show ours / bound
  const char* target;  // empty for none
  double maxToSdl;     // ours / SDL2 at most (0: none)
  double maxToBound;   // ours / bound at most (0: none)
  double maxMicros;    // at most (0: none)
};

void PrintLine(const char* label, double ours, double sdl, double toBound, const char* target, int verdict) {
  printf("%-44s", label);
  Cell(ours, 10, 1);
  Cell(sdl, 10, 1);
  Cell(ours >= 0 && sdl > 0 ? ours / sdl : -1, 11, 2);
  Cell(toBound, 11, 2);
  if (target[0]) printf("   %-22s %s", target, verdict < 0 ? "-" : Verdict(verdict != 0));
  printf("\n");
}

void PrintRow(const Collector& c, const Row& row, double bound) {
  double ours = c.Best(std::string(row.name) + ".ours");
  double sdl = c.Best(std::string(row.name) + ".sdl2");
  double toBound = ours >= 0 && row.againstBound && bound > 0 ? ours / bound : -1;
  int verdict = -1;
  if (row.target[0] && ours >= 0) {
    bool met = true;
    if (row.maxToSdl > 0) met = met && sdl > 0 && ours / sdl <= row.maxToSdl;
    if (row.maxToBound > 0) met = met && toBound >= 0 && toBound <= row.maxToBound;
    if (row.maxMicros > 0) met = met && ours <= row.maxMicros;
    verdict = met;
  }
  PrintLine(row.label, ours, sdl, toBound, row.target, verdict);
}

// The program on the real clock: each figure the median of its runs.
struct ProgramFigures {
  std::vector<double> startup;  // ms
  double memory = -1;           // MB
  std::vector<PacedFigures> paced;
  std::vector<double> minimised;  // % of one core
};

double MedianOf(const std::vector<PacedFigures>& runs, double PacedFigures::*figure) {
  std::vector<double> values;
  for (const PacedFigures& run : runs) values.push_back(run.*figure);
  return Median(values);
}

void PrintProgramRows(const ProgramFigures& p) {
  double first = Median(p.startup);
  PrintLine("5 start-up to first presented frame, ms", first, -1, -1, "< 100 ms", first >= 0 ? first < 100 : -1);
  PrintLine("  peak resident memory, 1000 frames, MB", p.memory, -1, -1, "< 30 MB", p.memory >= 0 ? p.memory < 30 : -1);
  double perFrame = MedianOf(p.paced, &PacedFigures::cpuPerFrameMs);
  double core = MedianOf(p.paced, &PacedFigures::corePercent);
  double rate = MedianOf(p.paced, &PacedFigures::framesPerSecond);
  double shortest = MedianOf(p.paced, &PacedFigures::shortestFrameMs);
  double minimised = Median(p.minimised);
  PrintLine("6 paced demo: processor time per frame, ms", perFrame, -1, -1, "", -1);
  PrintLine("  the same, % of one core", core, -1, -1, "< 15 %", core >= 0 ? core < 15 : -1);
  PrintLine("  frames per second", rate, -1, -1, "97 to 103", rate >= 0 ? rate >= 97 && rate <= 103 : -1);
  PrintLine("  shortest turn of the main loop, ms", shortest, -1, -1, "", -1);
  PrintLine("  minimised, % of one core", minimised, -1, -1, "< 2 %", minimised >= 0 ? minimised < 2 : -1);
}

void PrintTable(const Collector& c, const ProgramFigures& program) {
  double set = c.Best("bound.memset"), copy = c.Best("bound.memcpy");
  double bound = set >= 0 && copy >= 0 ? set + copy : -1;
  SDL_Surface* window = SDL_GetWindowSurface(TheSdlWindow());
  char presentLabel[64];
  snprintf(presentLabel, sizeof presentLabel, "4 present to the window (%dx%d, dummy)", window ? window->w : 0,
           window ? window->h : 0);
  const double Faster = 1 / 1.5;  // at least 1.5 times as fast as SDL2
  const Row rows[] = {
      {"1 frame's work without its wait", "frame", true, "<= 1.5 x bound", 0, 1.5, 0},
      {"  the same, shown in the window", "framewindow", true, "", 0, 0, 0},
      {"2 FillRectangle 800x600", "fill", true, ">= 1.5 x faster", Faster, 0, 0},
      {"  PutSprite 300 keyed 16x16", "stars", false, ">= 1.5 x faster", Faster, 0, 0},
      {"  PutSprite keyed 72x64", "ship", false, ">= 1.5 x faster", Faster, 0, 0},
      {"  StretchImage 2x, 288x256 to 576x512", "stretch", false, ">= 1.5 x faster", Faster, 0, 0},
      {"  PrintText \"Fps - 062\"", "text", false, ">= 1.5 x faster, < 2us", Faster, 0, 2},
  };
  printf("\nMicroseconds per call, best of %zu interleaved repetitions; SDL_ttf at %d pt, TTF_FontHeight %d\n",
         c.Repetitions(), Twin().fontSize, TTF_FontHeight(Twin().font));
  printf("%-44s%10s%10s%11s%11s   %s\n", "", "ours", "SDL2", "ours/SDL2", "ours/bound", "target");
  for (const Row& row : rows) PrintRow(c, row, bound);
  PrintLine("3 bound: memset 960,000 bytes", set, -1, -1, "", -1);
  PrintLine("  bound: memcpy 960,000 bytes", copy, -1, -1, "", -1);
  PrintLine("  bound: memset + memcpy", bound, -1, bound > 0 ? 1 : -1, "", -1);
  PrintRow(c, Row{presentLabel, "present", true, "<= 2.5 x bound", 0, 2.5, 0}, bound);
  PrintProgramRows(program);
}

}  // namespace

int main(int argc, char** argv) {
  ProbeKind kind;
  bool probe = argc > 1 && IsProbeFlag(argv[1], &kind);
  if (probe && kind == ProbeUnpaced) return RunProbe(kind);  // on the caller's display
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (probe) return RunProbe(kind);

  // The program itself first, while nothing else runs: start-up five times, the paced and
  // the minimised program three times each.
  const char* self = "/proc/self/exe";
  ProgramFigures program;
  for (int i = 0; i < 5; i++) {
    double ms;
    if (MeasureProbe(self, ProbeStartup, &ms)) program.startup.push_back(ms);
  }
  if (!MeasureProbe(self, ProbeMemory, &program.memory)) program.memory = -1;
  for (int i = 0; i < 3; i++) {
    PacedFigures paced;
    double minimised;
    if (MeasurePaced(self, &paced)) program.paced.push_back(paced);
    if (MeasureMinimised(self, &minimised)) program.minimised.push_back(minimised);
  }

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
  PrintTable(collector, program);
  fflush(stdout);
  ReleaseDirectDraw();  // as the program's teardown does
  benchmark::Shutdown();
  return 0;
}
