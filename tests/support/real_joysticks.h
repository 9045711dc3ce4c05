// For the tests that count or pick joysticks: the host reports the machine's own joysticks
// before those a test attaches, so such a test is skipped, saying so, while one is attached.
#pragma once

#include <gtest/gtest.h>

#include "testing/seam.h"

#define SKIP_IF_A_REAL_JOYSTICK_IS_ATTACHED()                                                     \
  do {                                                                                            \
    if (TestRealJoystickAttached())                                                               \
      GTEST_SKIP() << "a joystick is attached to this machine: it would be found before the test's"; \
  } while (0)
