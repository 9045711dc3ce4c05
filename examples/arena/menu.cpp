// The pause menu (the music paused, the pointer shown), the name typed for a high score, and
// the table between rounds.
#include <string.h>

#include "arena.h"

namespace {

bool InRect(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void Choose(int item) {
  if (item == MENU_RESUME) Resume();
  if (item == MENU_QUIT) QuitRequest = 1;  // the exit handler saves the table
}

}  // namespace

RECT MenuItemRect(int item) {
  int width = 200, height = 36;
  int left = (ArenaWidth - width) / 2, top = ArenaHeight / 2 - 20 + item * (height + 12);
  return RECT{left, top, left + width, top + height};
}

void Pause() {
  Game.phase = PHASE_PAUSED;
  Game.menuItem = MENU_RESUME;
  PauseSlot(MusicSlot);
  ShowPointer(true);
}

void Resume() {
  Game.phase = PHASE_PLAYING;
  ResumeSlot(MusicSlot);
  ShowPointer(false);
}

void RoundOver() {
  Game.name[0] = '\0';
  Game.phase = Qualifies(Game.points) ? PHASE_NAMING : PHASE_TABLE;
  if (Game.phase == PHASE_TABLE) SaveScores();
}

// Printable characters of code page 1251 make the name; Backspace takes one back.
void TypeCharacter(BYTE character) {
  if (Game.phase != PHASE_NAMING) return;
  size_t length = strlen(Game.name);
  if (character == '\b') {
    if (length > 0) Game.name[length - 1] = '\0';
  } else if ((character >= 0x20 && character < 0x7F) || character >= 0xC0) {
    if (length < NameLength) Game.name[length] = (char)character, Game.name[length + 1] = '\0';
  }
}

void StepMenu(const Controls& c) {
  switch (Game.phase) {
    case PHASE_PAUSED:
      if (c.pause > 0) {
        Resume();
        return;
      }
      Game.menuItem = ((Game.menuItem + c.down - c.up) % MENU_ITEMS + MENU_ITEMS) % MENU_ITEMS;
      for (int item = 0; item < MENU_ITEMS; item++)
        if (c.clickX >= 0 && InRect(MenuItemRect(item), c.clickX, c.clickY)) {
          Choose(item);
          return;
        }
      if (c.confirm > 0) Choose(Game.menuItem);
      return;
    case PHASE_NAMING:
      // Enter keeps the name (an empty one as "-"); Esc keeps the score without a name.
      if (c.confirm > 0 || c.pause > 0) {
        AddScore(Game.points, Game.name[0] && c.confirm > 0 ? Game.name : "-");
        SaveScores();
        Game.phase = PHASE_TABLE;
      }
      return;
    case PHASE_TABLE:
      if (c.confirm > 0 || c.fire > 0) StartRound();
      if (c.pause > 0) QuitRequest = 1;
      return;
    default:
      return;
  }
}
