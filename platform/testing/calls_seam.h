// Test seam for any layer call that checks CallFails: log the calls, make them fail.
#pragma once

#include <string>
#include <vector>

#include "win32/types.h"

// Starts a new log: the calls from now on.
void TestRecordCalls();
const std::vector<std::string>& TestCalls();
// Only the named calls of the log, in their order.
std::vector<std::string> TestCallsAmong(const std::vector<std::string>& names);

// The call returns `result` (a failure) after `skip` calls pass; `count` times, -1 for ever.
void TestFailCall(const char* call, LONG result, int skip = 0, int count = -1);
void TestClearFailures();
