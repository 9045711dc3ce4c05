/*
 * Logs calls while recording and injects failures, the first ready matching entry winning.
 */
#include "hooks/hooks.h"

#include "hooks/hooks_state.h"

CallHooks TheCallHooks = {false};
CallHookState TheCallHookState;

bool CallFailsSlow(const char* call, LONG* result) {
  CallHookState& s = TheCallHookState;
  if (s.recording) s.log.push_back(call);
  for (InjectedFailure& f : s.failures) {
    if (f.call != call) continue;
    if (f.skip > 0) {
      f.skip--;
      continue;
    }
    // A spent entry yields to later ones; -1 is never decremented, so it lasts.
    if (f.count == 0) continue;
    if (f.count > 0) f.count--;
    if (result) *result = f.result;
    return true;
  }
  return false;
}
