/*
 * Holds the service's one state and releases it: views are unmapped by hand, windows and
 * descriptors by their records' destructors.
 */
#include "win32/win32_state.h"

#include <sys/mman.h>
#include <unistd.h>

#include "shared/service_state.h"

namespace {
ServiceState<Win32State> State;
}

WindowRecord::~WindowRecord() {
  if (host != 0) HostDestroyWindow(host);
}

KernelObject::~KernelObject() {
  if (fd >= 0) close(fd);
}

Win32State& Win32() { return State.Get(); }

void Win32Stop() {
  // Stopping a service that was never used must not start it.
  Win32State* win32 = State.IfStarted();
  if (win32 == nullptr) return;
  for (const MappedView& view : win32->kernel.views) munmap(view.address, view.length);
  State.Stop();
}
