// A game whose own functions and variable carry names that the framework uses inside (its start
// and stop, its sound slots' table, which it clears as it starts): the game's stay its own, the
// framework calls its own. It writes what it saw to own_names.txt and ends. The table is defined
// in a file of its own (own_table.cpp), so that this one reaches it as any other file's variable
// (on Windows through a pointer of the linker's, `.refptr.SlotPlayerTable`, as ours does).
#include <stdio.h>

#include "app/app.h"

static int ownStarts = 0;
void StartFramework() { ++ownStarts; }
void StopFramework() { ++ownStarts; }
extern unsigned char SlotPlayerTable[16];

void InitGame() {
  StartFramework();
  bool tableKept = true;
  for (int i = 0; i < 16; i++) tableKept = tableKept && SlotPlayerTable[i] == i + 1;
  FILE* out = fopen("own_names.txt", "w");
  if (out != NULL) {
    fprintf(out, "starts %d, table %s\n", ownStarts, tableKept ? "kept" : "cleared");
    fclose(out);
  }
  PostQuitMessage(0);
}

void GameFrame() {}
