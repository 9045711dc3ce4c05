// The arena's set-up and frame: its own screen mode and title, Esc for its pause menu, the
// music, and a frame paced by WaitFrame that moves everything by the time that passed.
#include "arena.h"

#include <string.h>

Arena Game;
int ShotSlot = -1, MusicSlot = -1;

namespace {

bool Held(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

Controls ReadControls() {
  Controls c;
  c.fire = KeyPresses(VK_SPACE) + KeyPresses(VK_LBUTTON);
  c.pause = KeyPresses(VK_ESCAPE);
  c.up = KeyPresses(VK_UP);
  c.down = KeyPresses(VK_DOWN);
  c.confirm = KeyPresses(VK_RETURN);
  c.left = Held(VK_LEFT) || Held('A');
  c.right = Held(VK_RIGHT) || Held('D');
  c.upHeld = Held(VK_UP) || Held('W');
  c.downHeld = Held(VK_DOWN) || Held('S');
  c.pointerX = MouseX;
  c.pointerY = MouseY;
  c.clickX = c.clickY = -1;
  if (LeftClickX >= 0) {
    c.clickX = LeftClickX;
    c.clickY = LeftClickY;
    LeftClickX = LeftClickY = -1;  // taken
  }
  return c;
}

LONGLONG LastFrame = 0;

}  // namespace

void InitGame() {
  SetGameTitle("arena");
  SetScreenMode(ArenaWidth, ArenaHeight, 16);  // the framework's 800x600 stays if refused
  SetQuitKey(0);  // Esc opens the pause menu instead
  SetExitHandler(SaveOnExit);
  ShotSlot = LoadSound("data\\shot.wav");
  MusicSlot = LoadSound("data\\music.wav");
  memset(&Game, 0, sizeof Game);
  Game.random = 20250101;
  LoadScores();
  StartRound();
  PlaySlot(0, -1500, DSBPLAY_LOOPING, MusicSlot);
  LastFrame = TimeMicroseconds();
}

void GameFrame() {
  LONGLONG now = TimeMicroseconds();
  float seconds = (float)(now - LastFrame) / 1e6f;
  LastFrame = now;
  if (seconds > 0.1f) seconds = 0.1f;  // after a stall, the world does not jump
  Controls c = ReadControls();
  while (CharReady) {
    CharReady = 0;
    TypeCharacter((BYTE)CharCode);
  }
  if (Game.phase == PHASE_PLAYING)
    StepRound(c, seconds);
  else
    StepMenu(c);
  DrawArena();
  WaitFrame(10);
  PresentFrame();
}
