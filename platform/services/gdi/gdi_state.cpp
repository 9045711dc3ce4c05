/*
 * One file-local holder gives every caller the same drawing state.
 */
#include "gdi/gdi_state.h"

#include "shared/service_state.h"

namespace {
ServiceState<GdiState> State;
}

GdiState& Gdi() { return State.Get(); }
GdiState* GdiIfStarted() { return State.IfStarted(); }
void GdiStop() { State.Stop(); }
