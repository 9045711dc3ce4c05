// The high-score table: at most five, best first, kept in the save folder as text, one
// "points name" a line. A file that cannot be read gives an empty table; lines that do not
// read as a score are left out. Written whole under another name and moved over the old one,
// so a crash never leaves half a table.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "arena.h"

std::string ScoresPath() { return std::string(SaveFolder()) + "scores.txt"; }

bool Qualifies(int points) {
  return points > 0 && (Game.tableCount < TableSize || points > Game.table[TableSize - 1].points);
}

void AddScore(int points, const char* name) {
  if (!Qualifies(points)) return;
  int at = Game.tableCount < TableSize ? Game.tableCount++ : TableSize - 1;
  while (at > 0 && Game.table[at - 1].points < points) {
    Game.table[at] = Game.table[at - 1];
    at--;
  }
  Game.table[at].points = points;
  snprintf(Game.table[at].name, sizeof Game.table[at].name, "%s", name);
}

void LoadScores() {
  Game.tableCount = 0;
  HANDLE file = OpenFileForRead(ScoresPath().c_str());
  if (file == INVALID_HANDLE_VALUE) return;
  char text[1024];
  DWORD length = GetFileLength(file);
  DWORD got = ReadFileBytes(file, text, length < sizeof text - 1 ? length : sizeof text - 1);
  CloseFile(file);
  text[got < sizeof text ? got : sizeof text - 1] = '\0';
  for (char* line = text; *line;) {
    char* end = strchr(line, '\n');
    if (end) *end = '\0';
    char* after = NULL;
    long points = strtol(line, &after, 10);
    if (after != line && *after == ' ' && points > 0 && points < 1000000000L && after[1] != '\0') {
      char name[NameLength + 1];
      snprintf(name, sizeof name, "%s", after + 1);
      for (char* c = name; *c; c++)
        if ((BYTE)*c < 0x20) *c = '?';
      AddScore((int)points, name);
    }
    if (!end) break;
    line = end + 1;
  }
}

bool SaveScores() {
  std::string text;
  for (int i = 0; i < Game.tableCount; i++) {
    char line[64];
    snprintf(line, sizeof line, "%d %s\n", Game.table[i].points, Game.table[i].name);
    text += line;
  }
  std::string path = ScoresPath(), temporary = path + ".new";
  HANDLE file = CreateFileForWrite(temporary.c_str());
  if (file == INVALID_HANDLE_VALUE) return false;
  bool written = WriteFileBytes(file, text.data(), (DWORD)text.size()) == text.size();
  CloseFile(file);
  if (!written || !MoveFileOver(temporary.c_str(), path.c_str())) {
    RemoveFile(temporary.c_str());
    return false;
  }
  return true;
}

// The round going on, or the name being typed, counts as it stands.
void SaveOnExit() {
  if (Game.phase == PHASE_NAMING) AddScore(Game.points, Game.name[0] ? Game.name : "-");
  if (Game.phase == PHASE_PLAYING || Game.phase == PHASE_PAUSED) AddScore(Game.points, "-");
  SaveScores();
}
