#include "testing/calls_seam.h"

#include <algorithm>

#include "hooks/hooks.h"
#include "hooks/hooks_state.h"

void TestRecordCalls() {
  TheCallHookState.log.clear();
  TheCallHookState.recording = true;
  TheCallHooks.active = true;
}

const std::vector<std::string>& TestCalls() { return TheCallHookState.log; }

std::vector<std::string> TestCallsAmong(const std::vector<std::string>& names) {
  std::vector<std::string> picked;
  for (const std::string& call : TheCallHookState.log)
    if (std::find(names.begin(), names.end(), call) != names.end()) picked.push_back(call);
  return picked;
}

void TestFailCall(const char* call, LONG result, int skip, int count) {
  TheCallHookState.failures.push_back(InjectedFailure{call, result, skip, count});
  TheCallHooks.active = true;
}

void TestClearFailures() {
  TheCallHookState.failures.clear();
  TheCallHooks.active = TheCallHookState.recording;
}
