// Every input that ever made a fuzz target fail (fuzz/regressions/TARGET/), replayed through
// the fuzzers' own entry code: each now runs to its end with every expectation kept, and
// under the sanitizers without a report. The seeds of every target keep them too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/entry/fuzz_entry.h"

namespace {

struct Finding {
  std::string target;
  std::string path;
};

void PrintTo(const Finding& f, std::ostream* out) { *out << f.target << ": " << f.path; }

std::vector<Finding> AllFindings() {
  std::vector<Finding> all;
  std::filesystem::path root = std::filesystem::path(GAME_SOURCE_DIR) / "fuzz" / "regressions";
  std::error_code error;
  for (const auto& dir : std::filesystem::directory_iterator(root, error)) {
    if (!dir.is_directory()) continue;
    for (const auto& file : std::filesystem::directory_iterator(dir.path()))
      if (file.is_regular_file()) all.push_back({dir.path().filename().string(), file.path().string()});
  }
  std::sort(all.begin(), all.end(), [](const Finding& a, const Finding& b) { return a.path < b.path; });
  return all;
}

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
  EXPECT_EQ(0, target->entry(input.data(), input.size())) << GetParam().path;
}

std::string CaseName(const testing::TestParamInfo<Finding>& info) {
  std::string name = info.param.target + "_" + std::filesystem::path(info.param.path).filename().string();
  for (char& c : name)
    if (!isalnum((unsigned char)c)) c = '_';
  return name;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegression);
INSTANTIATE_TEST_SUITE_P(Findings, FuzzRegression, testing::ValuesIn(AllFindings()), CaseName);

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
