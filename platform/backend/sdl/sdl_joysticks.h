// Joystick settings shared by the SDL glue files.
#pragma once

// An SDL hint of our own: "1" leaves the machine's joysticks out, so that only virtual ones are
// reported (tests set it to see exactly the joysticks they attach).
#define ONLY_VIRTUAL_JOYSTICKS_HINT "GAME_ONLY_VIRTUAL_JOYSTICKS"
