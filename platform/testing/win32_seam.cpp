#include "testing/win32_seam.h"

#include "win32/clock_source.h"

void TestSetClock(DWORD now, DWORD stepPerRead) { TheClockSource = ClockSource{true, now, stepPerRead}; }
void TestAdvanceClock(DWORD milliseconds) { TheClockSource.now += milliseconds; }
void TestUseRealClock() { TheClockSource = ClockSource{false, 0, 0}; }

void TestRecordMessageBoxes() { TheMessageBoxLog.recording = true; }
const std::vector<MessageBoxRecord>& TestMessageBoxes() { return TheMessageBoxLog.boxes; }
