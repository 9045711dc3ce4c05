// Placeholder until the scene lands: lets the shell link. Deleted then.
#include "scene/scene.h"

void InitGame() {}
void GameFrame() {}
