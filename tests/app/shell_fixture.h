// What the shell's tests share: the program's window made as WinMain makes it, and running
// WinMain with a function called at the start of each turn (each PeekMessageA).
#pragma once

#include <string>

#include "app/app.h"
#include "testing/seam.h"
#include "tests/support/run_win_main.h"

// Registers "game" with WindowProc and creates, shows and activates MainWindow.
HWND MakeMainWindow();


// A fresh temporary directory made the working directory for the test; the fixture's TearDown
// leaves it for the earlier working directory and removes it with what the test wrote there.
std::string EnterTemporaryDirectory();
void LeaveTemporaryDirectory();
bool FileExists(const char* name);

// The cp1251 text of the fatal-error message for a step.
std::string FatalMessage(const std::string& step);
