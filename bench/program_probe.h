// Start-up time and peak memory, measured on the program itself: this binary started again
// as a child runs WinMain under the dummy drivers and reports through file descriptor 3.
#pragma once

enum ProbeKind { ProbeStartup, ProbeMemory };

const int ProbeFrames = 1000;  // frames before the peak memory is read

// In the child: runs the program; returns its exit status.
int RunProbe(ProbeKind kind);

// In the parent: starts the child. Start-up gives milliseconds from the start of the child
// process to the end of the first presented frame; memory gives megabytes of peak resident
// memory after ProbeFrames frames. False when the child did not report.
bool MeasureProbe(const char* self, ProbeKind kind, double* value);

// True when the command-line flag asks this process to be a probe child, and which.
bool IsProbeFlag(const char* flag, ProbeKind* kind);
