// A game whose set-up fails for real: its sound file is not there, so loading it ends in
// FatalError and its box, "Программа прервана / Ошибка в pWave-Open sounds".
#include "app/app.h"
#include "sound/sound.h"
#include "video/video.h"

void InitGame() { LoadSound("data\\missing.wav"); }

void GameFrame() {
  FillRectangle(0, 0, ScreenWidth, ScreenHeight, MakeColor(0, 0, 80));
  PresentFrame();
}
