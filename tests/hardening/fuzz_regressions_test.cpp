// Every input that ever made a fuzz target fail (fuzz/regressions/TARGET/), replayed through
// the fuzzers' own entry code: each now runs to its end with every expectation kept, under
// the sanitizers without a report, and without a burst of memory (a fault may only have made
// the fuzzer run out of it). The seeds of every target keep them too.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/entry/fuzz_entry.h"

namespace {

struct Finding {
  std::string target;
  std::string path;
};

void PrintTo(const Finding& f, std::ostream* out) { *out << f.target << ": " << f.path; }

const std::filesystem::path FindingsRoot = std::filesystem::path(GAME_SOURCE_DIR) / "fuzz" / "regressions";

// The target folders below the root and the files in each; a missing root gives none.
std::vector<std::pair<std::string, std::vector<std::string>>> FindingFolders() {
  std::vector<std::pair<std::string, std::vector<std::string>>> folders;
  std::error_code error;
  for (const auto& dir : std::filesystem::directory_iterator(FindingsRoot, error)) {
    if (!dir.is_directory()) continue;
    std::vector<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(dir.path()))
      if (file.is_regular_file()) files.push_back(file.path().string());
    folders.push_back({dir.path().filename().string(), files});
  }
  return folders;
}

std::vector<Finding> AllFindings() {
  std::vector<Finding> all;
  for (const auto& folder : FindingFolders())
    for (const std::string& path : folder.second) all.push_back({folder.first, path});
  std::sort(all.begin(), all.end(), [](const Finding& a, const Finding& b) { return a.path < b.path; });
  return all;
}

// A field of /proc/self/status in kilobytes (VmRSS, VmHWM); -1 when it cannot be read.
long StatusKilobytes(const char* field) {
  FILE* f = fopen("/proc/self/status", "r");
  if (f == NULL) return -1;
  char line[256];
  long value = -1;
  size_t length = strlen(field);
  while (fgets(line, sizeof line, f))
    if (strncmp(line, field, length) == 0 && line[length] == ':') value = atol(line + length + 1);
  fclose(f);
  return value;
}

// The peak resident memory from now on: the kernel's high-water mark is set back to what is
// resident now where it allows it, otherwise the peak counts from the process's own peak.
long StartPeakKilobytes() {
  if (FILE* f = fopen("/proc/self/clear_refs", "w")) {
    fputs("5", f);
    fclose(f);
  }
  return StatusKilobytes("VmHWM");
}

const long PeakGrowthLimitKilobytes = 200 * 1024;

std::vector<uint8_t> Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FuzzRegression : public testing::TestWithParam<Finding> {};

TEST_P(FuzzRegression, RunsCleanly) {
  const FuzzTarget* target = FindFuzzTarget(GetParam().target);
  ASSERT_NE(target, nullptr) << "no fuzz target named " << GetParam().target;
  std::vector<uint8_t> input = Contents(GetParam().path);
  ASSERT_FALSE(input.empty()) << GetParam().path;
  long peakBefore = StartPeakKilobytes();
  ASSERT_GT(peakBefore, 0) << "no resident memory figures in /proc/self/status";
  EXPECT_EQ(0, target->entry(input.data(), input.size())) << GetParam().path;
  EXPECT_LT(StatusKilobytes("VmHWM") - peakBefore, PeakGrowthLimitKilobytes)
      << GetParam().path << ": peak resident memory grew by this many kilobytes";
}

std::string CaseName(const testing::TestParamInfo<Finding>& info) {
  std::string name = info.param.target + "_" + std::filesystem::path(info.param.path).filename().string();
  for (char& c : name)
    if (!isalnum((unsigned char)c)) c = '_';
  return name;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegression);
INSTANTIATE_TEST_SUITE_P(Findings, FuzzRegression, testing::ValuesIn(AllFindings()), CaseName);

// The replay above runs whatever it finds; a missing root or an empty folder would leave
// findings unreplayed without a failure, so each folder must name a target and hold inputs.
TEST(FuzzFindings, EveryFolderNamesATargetAndHoldsInputs) {
  ASSERT_TRUE(std::filesystem::is_directory(FindingsRoot)) << FindingsRoot << " is missing";
  auto folders = FindingFolders();
  EXPECT_FALSE(folders.empty()) << FindingsRoot << " holds no target folders";
  for (const auto& folder : folders) {
    EXPECT_NE(FindFuzzTarget(folder.first), nullptr) << "no fuzz target named " << folder.first;
    EXPECT_FALSE(folder.second.empty()) << folder.first << " holds no inputs";
  }
}

TEST(FuzzSeeds, EveryTargetHasSeedsThatKeepItsExpectations) {
  for (int i = 0; i < FuzzTargetCount; i++) {
    const FuzzTarget& target = FuzzTargets[i];
    std::vector<std::vector<uint8_t>> seeds = FuzzSeeds(target.name, GAME_SOURCE_DIR "/data");
    EXPECT_FALSE(seeds.empty()) << target.name;
    for (size_t s = 0; s < seeds.size(); s++)
      EXPECT_EQ(0, target.entry(seeds[s].data(), seeds[s].size())) << target.name << " seed " << s;
  }
}

}  // namespace
