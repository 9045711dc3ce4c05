// The shell's side of the quit key and the exit handler.
#pragma once

// True when the quit key is set and held now.
bool QuitKeyHeld();
// From the end of InitGame on, the end of the program calls the game's exit handler.
void ArmExitHandler();
// A fatal error ends the program without it.
void DisarmExitHandler();
// Calls the handler once, if armed; the window's teardown calls it first.
void RunExitHandler();
