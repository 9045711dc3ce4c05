// The file tests' fixture, shared by the tests that run on both platforms and those of our
// layer alone: a fresh working directory for each test, and whole small files written and read.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform.h"

// Each test works in a fresh folder of its own, its working directory.
class FileCalls : public testing::Test {
 protected:
  void SetUp() override {
    std::error_code gone;  // an earlier test may have left its working directory removed
    previous_ = std::filesystem::current_path(gone);
    if (gone) previous_ = std::filesystem::temp_directory_path();
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test->name();  // a parameterized test's name holds a '/'
    for (char& c : name) c = c == '/' ? '_' : c;
    dir_ = std::filesystem::temp_directory_path() /
           ("file_calls_" + name + "_" + std::to_string(GetCurrentProcessId()));
    std::filesystem::remove_all(dir_);
    ASSERT_TRUE(std::filesystem::create_directories(dir_));
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  static void WriteText(const char* name, const std::string& text) {
    HANDLE f = CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(f, text.data(), (DWORD)text.size(), &written, NULL));
    EXPECT_EQ(written, text.size());
    CloseHandle(f);
  }

  static std::string ReadText(const char* name) {
    HANDLE f = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (f == INVALID_HANDLE_VALUE) return "(cannot open)";
    char buffer[256];
    DWORD read = 0;
    ReadFile(f, buffer, sizeof buffer, &read, NULL);
    CloseHandle(f);
    return std::string(buffer, read);
  }

  std::filesystem::path previous_, dir_;
};
