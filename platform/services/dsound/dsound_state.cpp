#include "dsound/dsound_state.h"

#include "host/host_audio.h"
#include "seam_points.h"
#include "shared/service_state.h"

namespace {
ServiceState<DsoundState> State;
}

DsoundState& Dsound() { return State.Get(); }
DsoundState* DsoundIfStarted() { return State.IfStarted(); }

void DsoundStop() {
  DsoundState* dsound = State.IfStarted();
  if (dsound == nullptr) return;
  // The audio thread reads the buffers: it ends before they go.
  if (dsound->users > 0) HostCloseAudioOutput();
  SeamMixerOpened(nullptr);
  State.Stop();
}
