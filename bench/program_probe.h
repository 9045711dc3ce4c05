// The program itself, measured: this binary started again as a child runs WinMain under the
// dummy drivers and reports through file descriptor 3.
#pragma once

// ProbeUnpaced runs the program on the display SDL_VIDEODRIVER names, its clock moving 10 ms a
// read so that each frame's wait ends at once, until something ends it (bench/x11/).
enum ProbeKind { ProbeStartup, ProbeMemory, ProbePaced, ProbeMinimised, ProbeUnpaced };

const int ProbeFrames = 1000;       // frames before the peak memory is read
const double ProbeSeconds = 3;      // how long the paced and the minimised program are watched

// The paced program on the real clock, from its tenth frame on for ProbeSeconds.
struct PacedFigures {
  double cpuPerFrameMs;    // the process's processor time (all its threads) per frame
  double corePercent;      // the same, as a share of one core over the time watched
  double framesPerSecond;
  double shortestFrameMs;  // the shortest turn of the main loop
};

// In the child: runs the program; returns its exit status.
int RunProbe(ProbeKind kind);

// In the parent: start-up gives milliseconds from the start of the child process to the end
// of the first presented frame; memory gives megabytes of peak resident memory after
// ProbeFrames frames. False when the child did not report.
bool MeasureProbe(const char* self, ProbeKind kind, double* value);
bool MeasurePaced(const char* self, PacedFigures* figures);
// Percent of one core the process takes while its window is minimised, over ProbeSeconds.
bool MeasureMinimised(const char* self, double* corePercent);

// True when the command-line flag asks this process to be a probe child, and which.
bool IsProbeFlag(const char* flag, ProbeKind* kind);
