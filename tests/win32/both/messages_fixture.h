// A test window whose record of messages starts empty.
#pragma once

#include <gtest/gtest.h>

#include "test_window.h"

class Messages : public testing::Test {
 protected:
  void SetUp() override {
    window = MakeTestWindow();
    ASSERT_NE(window, nullptr);
    TestWindowMessages.clear();
  }
  HWND window = NULL;
};
