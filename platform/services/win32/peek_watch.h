// The test seam's look at the message loop: a function called as each PeekMessageA begins.
#pragma once

struct PeekWatch {
  void (*callback)(int peekNumber);  // NULL: nobody watches
  int count;                         // PeekMessageA calls so far
};

extern PeekWatch ThePeekWatch;
