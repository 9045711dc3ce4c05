// The window procedure's side of KeyPresses.
#pragma once

#include "platform.h"

// Counts a key or mouse button going down (keyboard repeats left out); other messages are
// nothing to it.
void NoteKeyMessage(UINT message, WPARAM wParam, LPARAM lParam);
