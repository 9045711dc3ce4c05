// The end of the layer's run. Each service starts at the first call that needs it; this stops
// them all, releasing what the program left behind (surfaces, their contexts, palettes, fonts),
// so that nothing is left for static destructors. The program's entry calls it after WinMain,
// the tests after every test; a call made afterwards starts its service afresh.
#pragma once

void PlatformStop();
