/*
 * Logs layer calls and makes chosen ones fail. Each service call asks SeamCallFails by name first;
 * the log and the list of failures live in one object, so a reset replaces both.
 */
#include "testing/calls_seam.h"

#include <algorithm>

#include "seam_points.h"
#include "testing/seam_reset.h"

namespace {

struct InjectedFailure {
  std::string call;
  LONG result;
  int skip;   // calls to let through first
  int count;  // failures to give after that; -1 for every later call
};

struct CallSeam {
  bool recording = false;
  std::vector<std::string> log;
  std::vector<InjectedFailure> failures;
};
CallSeam Calls;

}  // namespace

// With skip 2 and count 1, calls one and two pass, the third fails and the fourth passes. Several
// entries may share a name: each one still skipping counts down, and the first one ready decides
// the result.
bool SeamCallFails(const char* call, int32_t* result) {
  if (Calls.recording) Calls.log.push_back(call);
  for (InjectedFailure& f : Calls.failures) {
    if (f.call != call) continue;
    if (f.skip > 0) {
      f.skip--;
      continue;
    }
    // A spent entry stays in the list but no longer matters; -1 never reaches 0.
    if (f.count == 0) continue;
    if (f.count > 0) f.count--;
    if (result) *result = f.result;
    return true;
  }
  return false;
}

void TestRecordCalls() {
  Calls.log.clear();
  Calls.recording = true;
}

const std::vector<std::string>& TestCalls() { return Calls.log; }

std::vector<std::string> TestCallsAmong(const std::vector<std::string>& names) {
  std::vector<std::string> picked;
  for (const std::string& call : Calls.log)
    if (std::find(names.begin(), names.end(), call) != names.end()) picked.push_back(call);
  return picked;
}

void TestFailCall(const char* call, LONG result, int skip, int count) {
  Calls.failures.push_back(InjectedFailure{call, result, skip, count});
}

void TestClearFailures() { Calls.failures.clear(); }

void ResetCallSeam() { Calls = CallSeam(); }
