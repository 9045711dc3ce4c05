// What a program's entry (app/main.cpp, or a game's own) asks of the layer around WinMain. Not
// platform calls, and not for game code.
#pragma once

// The start of the layer's run, before WinMain. An open-file limit that leaves fewer than 16
// descriptors free, even with the soft limit raised as far as the hard one allows, ends the
// program with status 1 and a line that says so: the files it opens would fail one by one,
// quietly. What the environment asks of the replay service (VORNEL_RECORD, VORNEL_REPLAY,
// VORNEL_REPLAY_FAST, VORNEL_FRAME_LOG; docs/replays.md) begins here, and a recording that
// cannot be replayed ends the program with status 2 before the game shows anything. Without
// it the service starts at the first call that needs it.
void PlatformStart();

// The end of the layer's run. Each service starts at the first call that needs it; this stops
// them all, releasing what the program left behind (surfaces, their contexts, palettes, fonts,
// sound buffers, windows, files), so that nothing is left for static destructors. The entry
// calls it after WinMain, the tests after every test; a call made afterwards starts its
// service afresh.
void PlatformStop();

// Why the last window could not be made (no display could be opened), one line; "" once a
// window was made, and before any was tried.
const char* DisplayFailure();
