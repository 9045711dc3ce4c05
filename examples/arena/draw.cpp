// Drawing the arena: the ship, shots and enemies, the score and best score, and over them the
// pause menu, the name being typed or the table, centred by the text's measured width.
#include <stdio.h>

#include "arena.h"

namespace {

// A mover's position is its centre, so half the size comes off each side. Enemies start beyond the
// edges: at x = -18 an 18-wide box spans -27 to -9, which is why the fill is clipped.
void Box(const Mover& m, int size, PixelColor colour) {
  FillRectangleClipped((int)m.x - size / 2, (int)m.y - size / 2, size, size, 0, 0, ScreenWidth, ScreenHeight, colour);
}

void Centred(int y, int height, COLORREF colour, const char* text) {
  PrintText((ScreenWidth - TextWidth(height, text)) / 2, y, height, colour, text);
}

void Panel(int top, int height) {
  FillRectangle(ArenaWidth / 2 - 180, top, 360, height, MakeColor(20, 24, 48));
  DrawFrame(ArenaWidth / 2 - 180, top, 360, height, MakeColor(120, 140, 220));
}

}  // namespace

// Only reads Game. The whole screen is repainted each frame, and later items cover earlier ones,
// so the panels come last.
void DrawArena() {
  FillRectangle(0, 0, ScreenWidth, ScreenHeight, MakeColor(8, 8, 16));
  for (const Mover& s : Game.shots)
    if (s.alive) Box(s, ShotSize, MakeColor(255, 240, 120));
  for (const Mover& e : Game.enemies)
    if (e.alive) Box(e, EnemySize, MakeColor(220, 60, 60));
  Box(Game.ship, ShipSize, MakeColor(90, 200, 255));

  // One buffer serves all the texts, so each must be printed before the next is formatted.
  char line[64];
  wnsprintfA(line, (int)sizeof line, "Score %d", Game.points);  // the platform's own, on both
  PrintText(8, 6, 16, RGB(230, 230, 230), line);
  // The table is kept best first, so entry 0 is the best score; an empty table shows 0.
  snprintf(line, sizeof line, "Best %d", Game.tableCount > 0 ? Game.table[0].points : 0);
  PrintText(ScreenWidth - 8 - TextWidth(16, line), 6, 16, RGB(230, 230, 230), line);

  switch (Game.phase) {
    case PHASE_PAUSED:
      Panel(ArenaHeight / 2 - 90, 190);
      Centred(ArenaHeight / 2 - 70, 24, RGB(255, 255, 255), "Paused");
      for (int item = 0; item < MENU_ITEMS; item++) {
        // StepMenu tests clicks against the same rectangles. The items cover rows 220 to 256 and
        // 268 to 304, inside the panel's 150 to 340.
        RECT r = MenuItemRect(item);
        bool chosen = item == Game.menuItem;
        FillRectangle(r.left, r.top, r.right - r.left, r.bottom - r.top,
                      chosen ? MakeColor(70, 90, 180) : MakeColor(36, 40, 70));
        Centred(r.top + 8, 20, RGB(255, 255, 255), item == MENU_RESUME ? "Resume" : "Quit");
      }
      break;
    case PHASE_NAMING:
      Panel(ArenaHeight / 2 - 70, 140);
      Centred(ArenaHeight / 2 - 50, 22, RGB(255, 255, 255), "A high score! Your name:");
      snprintf(line, sizeof line, "%s_", Game.name);
      Centred(ArenaHeight / 2, 22, RGB(255, 240, 120), line);
      break;
    case PHASE_TABLE:
      Panel(ArenaHeight / 2 - 120, 240);
      Centred(ArenaHeight / 2 - 104, 22, RGB(255, 255, 255), "High scores");
      // Five rows start at 174, 200, 226, 252 and 278; a seventh would start at 330, past the
      // footer's 326.
      for (int i = 0; i < Game.tableCount; i++) {
        snprintf(line, sizeof line, "%d   %s", Game.table[i].points, Game.table[i].name);
        Centred(ArenaHeight / 2 - 66 + i * 26, 18, RGB(220, 220, 240), line);
      }
      Centred(ArenaHeight / 2 + 86, 16, RGB(160, 170, 210), "Enter: play again    Esc: quit");
      break;
    default:
      break;
  }
}
