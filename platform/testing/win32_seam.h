// Test seam for the window-and-system services.
#pragma once

#include <string>
#include <vector>

#include "platform.h"
#include "win32/message_box_log.h"

// The clocks: once set, both read this time, advanced by stepPerRead after every read.
void TestSetClock(DWORD now, DWORD stepPerRead = 0);
void TestAdvanceClock(DWORD milliseconds);
void TestUseRealClock();

// Message boxes are recorded instead of shown from the first call on.
void TestRecordMessageBoxes();
const std::vector<MessageBoxRecord>& TestMessageBoxes();
