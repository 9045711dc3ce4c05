// What a test changes of the machine, undone when it ends: a fresh folder below the temporary
// folder, removed with everything in it, and environment variables, put back as they were.
// Members of a fixture, so that they are undone after its TearDown.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class TemporaryFolder {
 public:
  // NAME-XXXXXX below $TMPDIR (or /tmp); path() is empty when it could not be made.
  explicit TemporaryFolder(const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) != NULL) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
    if (error) ADD_FAILURE() << "could not remove " << path_ << ": " << error.message();
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class KeptVariable {
 public:
  explicit KeptVariable(const char* name) : name_(name) {
    const char* value = getenv(name);
    set_ = value != NULL;
    if (set_) value_ = value;
  }
  ~KeptVariable() {
    if (set_)
      setenv(name_, value_.c_str(), 1);
    else
      unsetenv(name_);
  }
  KeptVariable(const KeptVariable&) = delete;
  KeptVariable& operator=(const KeptVariable&) = delete;

 private:
  const char* name_;
  bool set_;
  std::string value_;
};
