// Between SDL's scan codes and the host's key codes, for the SDL glue files.
#pragma once

int SdlHostKeyOf(int sdlScancode);  // 0 for a key with no host code
int SdlScancodeOf(int key);         // 0 for a host code SDL has no key for
