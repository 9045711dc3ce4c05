// A game whose own functions, variable and type carry names that the framework uses inside (its
// start and stop, its sound slots' table, which it clears as it starts, and on our platform the
// type of its windows' timers, of which it keeps a vector): the game's stay its own, the framework
// calls its own. It writes what it saw to own_names.txt and ends. The table is defined in a file
// of its own (own_table.cpp), so that this one reaches it as any other file's variable (on
// Windows through a pointer of the linker's, `.refptr.SlotPlayerTable`, as ours does). The
// vector's growth is a copy of the C++ library's that the game and the framework each make of
// std::vector<WindowTimer>: the framework's timers must grow by its own.
#include <stdio.h>

#include <vector>

#include "app/app.h"

static int ownStarts = 0;
void StartFramework() { ++ownStarts; }
void StopFramework() { ++ownStarts; }
extern unsigned char SlotPlayerTable[16];
struct WindowTimer {
  char bulk[4000];
  int mark;
};

void InitGame() {
  StartFramework();
  bool tableKept = true;
  for (int i = 0; i < 16; i++) tableKept = tableKept && SlotPlayerTable[i] == i + 1;
  std::vector<WindowTimer> timers;
  for (int i = 0; i < 3; i++) {
    timers.push_back(WindowTimer{{}, i});
    SetTimer(MainWindow, 10 + i, 1000, NULL);  // the framework's list of timers grows too
  }
  FILE* out = fopen("own_names.txt", "w");
  if (out != NULL) {
    fprintf(out, "starts %d, table %s, timers %d %d\n", ownStarts, tableKept ? "kept" : "cleared",
            (int)timers.size(), timers.back().mark);
    fclose(out);
  }
  PostQuitMessage(0);
}

void GameFrame() {}
