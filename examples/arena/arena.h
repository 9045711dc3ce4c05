// The arena: a small shooter. The player's ship in the middle of a 640 by 480 screen, enemies
// from the edges, shots that overlap in sound, a pause menu on Esc, and a table of high scores
// kept in the save folder.
#pragma once

#include <string>

#include "app/app.h"
#include "sound/sound.h"
#include "video/video.h"

const int ArenaWidth = 640, ArenaHeight = 480;
const int ShipSize = 16, EnemySize = 18, ShotSize = 4;
const float ShipSpeed = 220, ShotSpeed = 520, EnemySpeed = 90;  // pixels a second
const float SpawnEvery = 0.7f, FirstSpawn = 3;                     // seconds
const int MaxShots = 64, MaxEnemies = 48, TableSize = 5, NameLength = 12;

enum Phase { PHASE_PLAYING, PHASE_PAUSED, PHASE_NAMING, PHASE_TABLE };
enum MenuItem { MENU_RESUME, MENU_QUIT, MENU_ITEMS };

struct Mover {
  bool alive;
  float x, y;    // the centre
  float dx, dy;  // pixels a second
};

struct Score {
  int points;        // 10 an enemy, 1 a second survived
  float survived;    // seconds of the round not yet counted
  char name[NameLength + 1];
};

struct Arena {
  Phase phase;
  int menuItem;
  Mover ship;
  Mover shots[MaxShots];
  Mover enemies[MaxEnemies];
  float untilSpawn;
  unsigned random;
  int points;        // 10 an enemy, 1 a second survived
  float survived;    // seconds of the round not yet counted
  char name[NameLength + 1];  // being typed
  Score table[TableSize];
  int tableCount;
};
extern Arena Game;
extern int ShotSlot, MusicSlot;

// What the player asked for in one frame: presses counted, keys held, the pointer.
struct Controls {
  int fire, pause, up, down, confirm;  // presses since the last frame
  bool left, right, upHeld, downHeld;  // held now
  int pointerX, pointerY;
  int clickX, clickY;                  // a left click this frame, else -1
};

// play.cpp: one round.
void StartRound();
void StepRound(const Controls& c, float seconds);
void Fire(int towardX, int towardY);
// menu.cpp: the pause menu, the name being typed, the table shown.
void Pause();
void Resume();
void StepMenu(const Controls& c);
void TypeCharacter(BYTE character);
void RoundOver();
// scores.cpp: the table, in the save folder as "scores.txt", one "points name" a line.
bool Qualifies(int points);
void AddScore(int points, const char* name);
void LoadScores();
bool SaveScores();
std::string ScoresPath();
void SaveOnExit();
// draw.cpp
void DrawArena();
// The rectangle of a menu item, for drawing and for clicks.
RECT MenuItemRect(int item);
