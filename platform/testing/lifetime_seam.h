// The platform's lifetime for tests: what a test left behind is released, and the seam is
// as a new test finds it. Every test program's entry (tests/test_main.cpp) does this after
// each test, so the tests of a program pass in any order and all in one process.
#pragma once

// Stops the platform (every service, releasing what was left) and resets the seam.
void TestEndPlatform();
// What a test program keeps across tests (the fuzz entries' open sound device) is given back
// by `release` as the platform ends, before it stops. Each function is kept once.
void TestReleaseAtPlatformEnd(void (*release)());
// The seam alone back as new: no failures, no recording, the real clock and keys, the mix
// given back, virtual joysticks detached, every pixel kernel allowed.
void TestResetSeam();
