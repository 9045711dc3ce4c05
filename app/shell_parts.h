// What the shell's parts know of each other: WinMain, the window procedure and FatalError call
// the frame wait (frame_wait.cpp), the key counts (key_presses.cpp), and the quit key and the
// game's exit handler (program_end.cpp).
#pragma once

#include "platform.h"

// The first WaitFrame counts from here: WinMain calls it when InitGame returns.
void StartFrameWait();

// Counts a key or mouse button going down (keyboard repeats left out); other messages are
// nothing to it. The window procedure hands it every message.
void NoteKeyMessage(UINT message, WPARAM wParam, LPARAM lParam);

// True when the quit key is set and held now.
bool QuitKeyHeld();
// From the end of InitGame on, the end of the program calls the game's exit handler.
void ArmExitHandler();
// A fatal error ends the program without it.
void DisarmExitHandler();
// Calls the handler once, if armed; the window's teardown calls it first.
void RunExitHandler();
