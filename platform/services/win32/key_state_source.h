// Where GetAsyncKeyState reads a key: SDL's keyboard, or a state the test seam sets.
#pragma once

#include <vector>

enum ForcedKeyState { KEY_REAL = 0, KEY_RELEASED, KEY_HELD };

struct KeyStateSource {
  unsigned char forced[256];  // a ForcedKeyState for each virtual key
  bool recording;             // log the keys asked for
  std::vector<int> asked;
};

extern KeyStateSource TheKeyStateSource;
