// One round: the ship moves and fires, enemies come from the edges towards it, a shot that
// meets an enemy takes it and scores, an enemy that meets the ship ends the round.
#include <math.h>

#include "arena.h"

namespace {

// A linear congruential step that relies on unsigned wrap-around. The upper bits are returned, 0
// to 32767, because the low ones repeat with short periods.
unsigned NextRandom() {
  Game.random = Game.random * 1103515245u + 12345u;
  return (Game.random >> 16) & 0x7FFF;
}

// The squares overlap when both axes are closer than half the summed sizes: 11 pixels for a shot
// and an enemy, exactly 11 not counting.
bool Touch(const Mover& a, int sizeA, const Mover& b, int sizeB) {
  float reach = (float)(sizeA + sizeB) / 2;
  return fabsf(a.x - b.x) < reach && fabsf(a.y - b.y) < reach;
}

// Takes the first free slot; with all 48 enemies alive nothing appears. Velocity is left alone,
// since StepRound aims each enemy before moving it.
void Spawn() {
  for (Mover& e : Game.enemies) {
    if (e.alive) continue;
    unsigned along = NextRandom();
    switch (NextRandom() % 4) {
      case 0: e.x = (float)(along % ArenaWidth), e.y = -EnemySize; break;
      case 1: e.x = (float)(along % ArenaWidth), e.y = ArenaHeight + EnemySize; break;
      case 2: e.x = -EnemySize, e.y = (float)(along % ArenaHeight); break;
      default: e.x = ArenaWidth + EnemySize, e.y = (float)(along % ArenaHeight); break;
    }
    e.alive = true;
    return;
  }
}

void Move(Mover& m, float seconds) {
  m.x += m.dx * seconds;
  m.y += m.dy * seconds;
}

float Clamp(float v, float low, float high) { return v < low ? low : v > high ? high : v; }

}  // namespace

void StartRound() {
  for (Mover& s : Game.shots) s.alive = false;
  for (Mover& e : Game.enemies) e.alive = false;
  Game.ship = Mover{true, ArenaWidth / 2.0f, ArenaHeight / 2.0f, 0, 0};
  Game.untilSpawn = FirstSpawn;  // a moment to get ready
  Game.points = 0;
  Game.survived = 0;
  Game.phase = PHASE_PLAYING;
}

// The shot's sound is panned to where it starts and overlaps those still sounding.
void Fire(int towardX, int towardY) {
  float dx = (float)towardX - Game.ship.x, dy = (float)towardY - Game.ship.y;
  float length = sqrtf(dx * dx + dy * dy);
  if (length < 1) dx = 0, dy = -1, length = 1;  // the pointer on the ship: straight up
  // With all 64 shots in flight the press is dropped, without a sound.
  for (Mover& s : Game.shots) {
    if (s.alive) continue;
    s = Mover{true, Game.ship.x, Game.ship.y, dx / length * ShotSpeed, dy / length * ShotSpeed};
    // The ship's x stays within 8 to 632, so the pan stays within -2925 to 2925.
    LONG pan = (LONG)((Game.ship.x - ArenaWidth / 2.0f) / (ArenaWidth / 2.0f) * 3000);
    PlaySlotVoice(pan, -600, ShotSlot);
    return;
  }
}

void StepRound(const Controls& c, float seconds) {
  if (c.pause > 0) {
    Pause();
    return;
  }
  Mover& ship = Game.ship;
  ship.dx = (float)((c.right ? 1 : 0) - (c.left ? 1 : 0)) * ShipSpeed;
  ship.dy = (float)((c.downHeld ? 1 : 0) - (c.upHeld ? 1 : 0)) * ShipSpeed;
  Move(ship, seconds);
  ship.x = Clamp(ship.x, ShipSize / 2.0f, ArenaWidth - ShipSize / 2.0f);
  ship.y = Clamp(ship.y, ShipSize / 2.0f, ArenaHeight - ShipSize / 2.0f);
  for (int i = 0; i < c.fire; i++) Fire(c.pointerX, c.pointerY);

  // The fraction carries over: 0.95 plus 0.1 gives one point and leaves 0.05.
  for (Game.survived += seconds; Game.survived >= 1; Game.survived -= 1) Game.points++;
  Game.untilSpawn -= seconds;
  while (Game.untilSpawn <= 0) {
    Spawn();
    // Adding instead of resetting keeps the overshoot, so -0.03 becomes 0.67 and the average rate
    // holds.
    Game.untilSpawn += SpawnEvery;
  }
  for (Mover& s : Game.shots) {
    if (!s.alive) continue;
    Move(s, seconds);
    if (s.x < -ShotSize || s.y < -ShotSize || s.x > ArenaWidth + ShotSize || s.y > ArenaHeight + ShotSize)
      s.alive = false;
  }
  for (Mover& e : Game.enemies) {
    if (!e.alive) continue;
    float dx = ship.x - e.x, dy = ship.y - e.y;
    float length = sqrtf(dx * dx + dy * dy);
    // At zero distance the old velocity stays, which avoids a division by zero.
    if (length > 0) e.dx = dx / length * EnemySpeed, e.dy = dy / length * EnemySpeed;
    Move(e, seconds);
    for (Mover& s : Game.shots)
      if (s.alive && Touch(s, ShotSize, e, EnemySize)) {
        // One shot takes one enemy. Shots are tested before the ship, so an enemy hit in this step
        // cannot end the round.
        s.alive = e.alive = false;
        Game.points += 10;
        break;
      }
    if (e.alive && Touch(e, EnemySize, ship, ShipSize)) {
      RoundOver();
      // RoundOver has changed the phase, so leaving here keeps a second touching enemy from ending
      // the round twice.
      return;
    }
  }
}
