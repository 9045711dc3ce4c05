// Placeholder until the sound subsystem lands: lets the other subsystems link. Deleted then.
#include "sound/sound.h"

bool InitDirectSound(HWND) { return true; }
void ReleaseDirectSound() {}
