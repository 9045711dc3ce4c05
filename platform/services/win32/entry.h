// What the layer's own program entry (app/main.cpp) asks of the layer once WinMain has
// returned. Not a platform call and not for game code.
#pragma once

// Why the last window could not be made (no display could be opened), one line; "" once a
// window was made, and before any was tried.
const char* DisplayFailure();
