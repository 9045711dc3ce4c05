/*
 * Ends a test by releasing, stopping and resetting, in that order.
 */
#include "testing/seam_reset.h"

#include <algorithm>
#include <vector>

#include "platform_entry.h"
#include "testing/lifetime_seam.h"

namespace {
std::vector<void (*)()> Releases;  // of what test programs keep across tests
}

void TestReleaseAtPlatformEnd(void (*release)()) {
  if (std::find(Releases.begin(), Releases.end(), release) == Releases.end()) Releases.push_back(release);
}

void TestResetSeam() {
  ResetCallSeam();
  ResetWin32Seam();
  ResetDsoundSeam();
  ResetDinputSeam();
  ResetPixelSeam();
  ResetAllocationSeam();
}

void TestEndPlatform() {
  // Releases run while the services are still up. The list is kept, so they run again after each
  // test.
  for (void (*release)() : Releases) release();
  PlatformStop();
  TestResetSeam();
}
