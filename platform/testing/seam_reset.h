// Each part of the test seam back as a new test finds it (TestResetSeam calls them all).
#pragma once

void ResetCallSeam();
void ResetWin32Seam();
void ResetDsoundSeam();
void ResetDinputSeam();
void ResetPixelSeam();
void ResetAllocationSeam();
