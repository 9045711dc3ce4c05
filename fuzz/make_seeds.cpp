// Writes the seed corpus of a fuzz target: make_seeds TARGET DATA_DIR OUT_DIR.
#include <stdio.h>

#include <string>

#include "fuzz/entry/fuzz_entry.h"

int main(int argc, char** argv) {
  if (argc != 4 || FindFuzzTarget(argv[1]) == NULL) {
    fprintf(stderr, "usage: make_seeds TARGET DATA_DIR OUT_DIR\n");
    return 2;
  }
  int n = 0;
  for (const std::vector<uint8_t>& seed : FuzzSeeds(argv[1], argv[2])) {
    std::string path = std::string(argv[3]) + "/seed-" + std::to_string(n++);
    FILE* f = fopen(path.c_str(), "wb");
    if (f == NULL || fwrite(seed.data(), 1, seed.size(), f) != seed.size()) return 1;
    fclose(f);
  }
  return 0;
}
