// The panel: an example of the framework's mouse, keyboard and sound services.
//
// Left and Right play a click with the far side 20 dB quieter, at the slider's volume; Tone
// starts and stops a looping tone, and a right click on it raises its pitch (1, 1.5, 2 times,
// then back). The lamps show which sounds play. A double click on the swatch changes its
// colour (a right double click goes back). A click on the field lets it take typed
// characters; Backspace removes one, Enter copies the text below. Quit ends the program.
#include <stdio.h>
#include <string.h>

#include "panel.h"

const Button Buttons[BUTTON_COUNT] = {
    {{24, 110, 180, 56}, "Left", 0},
    {{224, 110, 180, 56}, "Right", 1},
    {{424, 110, 180, 56}, "Tone", 2},
    {{624, 110, 152, 56}, "Quit", -1},
};
const Box VolumeTrack = {24, 214, 400, 20};
const Box ToneLamp = {600, 214, 20, 20};
const Box ClickLamp = {600, 244, 20, 20};
const Box Swatch = {24, 300, 120, 80};
const Box Field = {180, 318, 420, 36};

PanelState Panel;
int ClickSlot = -1, ToneSlot = -1;
IDirectDrawSurface7* pIcons;
Palette Colours;

namespace {

const int ToneSlotNumber = 10;  // the tone goes to a slot of its own choosing
const DWORD ToneRate = 22050;   // the rate tone.wav is recorded at

bool In(const Box& b, int x, int y) { return x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height; }

void PlayClick(LONG pan) { PlaySlot(pan, Panel.volume, 0, ClickSlot); }

void Fire(int button) {
  switch (button) {
    case BUTTON_LEFT: PlayClick(-ClickPan); break;
    case BUTTON_RIGHT: PlayClick(ClickPan); break;
    case BUTTON_TONE:
      if (IsSlotPlaying(ToneSlot)) StopSlot(ToneSlot);
      else PlaySlot(DSBPAN_CENTER, Panel.volume, DSBPLAY_LOOPING, ToneSlot);
      break;
    case BUTTON_QUIT: QuitRequest = 1; break;
  }
}

// Presses arm a button, the slider or the field; a release over the armed button fires it.
// Whatever press or release no widget takes is consumed by the whole screen.
void HandleLeftButton() {
  for (int i = 0; i < BUTTON_COUNT; i++) {
    const Box& b = Buttons[i].box;
    if (LeftClickIn(b.x, b.y, b.width - 1, b.height - 1)) {
      Panel.armed = i;
      Panel.focused = false;
    }
  }
  if (LeftClickIn(VolumeTrack.x, VolumeTrack.y, VolumeTrack.width - 1, VolumeTrack.height - 1)) {
    Panel.dragging = true;
    Panel.focused = false;
  }
  if (LeftClickIn(Field.x, Field.y, Field.width - 1, Field.height - 1)) Panel.focused = true;
  if (LeftClickIn(0, 0, ScreenWidth, ScreenHeight)) Panel.focused = false;

  if (Panel.dragging) Panel.volume = SliderVolume(VolumeTrack, MouseX);
  if (Panel.armed != BUTTON_NONE) {
    const Box& b = Buttons[Panel.armed].box;
    if (LeftReleaseIn(b.x, b.y, b.width - 1, b.height - 1)) {
      Fire(Panel.armed);
      Panel.armed = BUTTON_NONE;
    }
  }
  if (LeftReleaseIn(0, 0, ScreenWidth, ScreenHeight)) {
    Panel.armed = BUTTON_NONE;
    Panel.dragging = false;
  }
}

// A right click on the tone button steps its pitch.
void HandleRightButton() {
  const Box& b = Buttons[BUTTON_TONE].box;
  if (RightClickIn(b.x, b.y, b.width - 1, b.height - 1)) Panel.rightArmed = true;
  if (Panel.rightArmed && RightReleaseIn(b.x, b.y, b.width - 1, b.height - 1)) {
    Panel.pitch = (Panel.pitch + 1) % 3;
    SetSlotFrequency(ToneSlot, ToneRate * (2 + Panel.pitch) / 2);
  }
  if (RightReleaseIn(0, 0, ScreenWidth, ScreenHeight)) Panel.rightArmed = false;
  RightClickIn(0, 0, ScreenWidth, ScreenHeight);
}

// Double clicks are flags that only game code clears: taken here every frame, they count
// where the pointer is.
void HandleDoubleClicks() {
  bool onSwatch = MouseIn(Swatch.x, Swatch.y, Swatch.width - 1, Swatch.height - 1);
  if (LeftDoubleClick && onSwatch) {
    Panel.swatch = (Panel.swatch + 1) % SwatchColours;
    Panel.doubleClicks++;
  }
  if (RightDoubleClick && onSwatch) {
    Panel.swatch = (Panel.swatch + SwatchColours - 1) % SwatchColours;
    Panel.doubleClicks++;
  }
  LeftDoubleClick = RightDoubleClick = 0;
}

// Only the last character typed since the previous frame is kept by the window procedure.
void HandleCharacter() {
  if (!CharReady) return;
  CharReady = 0;
  if (!Panel.focused) return;
  size_t length = strlen(Panel.text);
  BYTE c = (BYTE)CharCode;
  if (c == '\b') {
    if (length > 0) Panel.text[length - 1] = 0;
  } else if (c == '\r') {
    memcpy(Panel.entered, Panel.text, sizeof Panel.entered);
  } else if (c >= 32 && length < (size_t)FieldLimit) {
    Panel.text[length] = (char)c;
    Panel.text[length + 1] = 0;
  }
}

}  // namespace

void InitGame() {
  Colours.background = MakeColor(40, 44, 52);
  Colours.face = MakeColor(180, 180, 190);
  Colours.light = MakeColor(240, 240, 248);
  Colours.shadow = MakeColor(90, 90, 100);
  Colours.ink = MakeColor(20, 30, 60);
  Colours.hover = MakeColor(255, 200, 0);
  Colours.fieldFace = MakeColor(250, 250, 250);
  Colours.lampOn = MakeColor(40, 230, 60);
  Colours.lampOff = MakeColor(30, 60, 30);
  const int swatches[SwatchColours][3] = {{200, 40, 40}, {40, 160, 40}, {40, 80, 220},
                                          {230, 200, 40}, {160, 40, 200}, {40, 200, 200}};
  for (int i = 0; i < SwatchColours; i++)
    Colours.swatch[i] = MakeColor(swatches[i][0], swatches[i][1], swatches[i][2]);

  pIcons = LoadBitmapSurface("data\\icons.bmp");  // NULL when missing: the icons are not drawn
  ClickSlot = LoadSound("data\\click.wav");       // a missing sound file ends the program
  ToneSlot = ToneSlotNumber;
  if (!LoadSoundToSlot(ToneSlot, "data\\tone.wav")) ToneSlot = -1;
}

void GameFrame() {
  HandleLeftButton();
  HandleRightButton();
  HandleDoubleClicks();
  HandleCharacter();

  FillRectangle(0, 0, ScreenWidth, ScreenHeight, Colours.background);
  PrintText(24, 16, 32, RGB(255, 255, 255), "Panel");
  PrintText(24, 60, 16, RGB(200, 200, 210), "Click the buttons, drag the slider, type in the field");
  for (int i = 0; i < BUTTON_COUNT; i++) {
    const Box& b = Buttons[i].box;
    bool over = In(b, MouseX, MouseY);
    DrawButton(Buttons[i], Panel.armed == i && LeftButtonDown && over, over);
  }
  DrawSlider(VolumeTrack, Panel.volume);
  DrawLamp(ToneLamp, IsSlotPlaying(ToneSlot), "tone playing");
  DrawLamp(ClickLamp, IsSlotPlaying(ClickSlot), "click playing");

  FillRectangle(Swatch.x, Swatch.y, Swatch.width, Swatch.height, Colours.swatch[Panel.swatch]);
  DrawFrame(Swatch.x, Swatch.y, Swatch.width, Swatch.height, Colours.light);
  char line[64];
  snprintf(line, sizeof line, "double clicks: %d", Panel.doubleClicks);
  PrintText(Swatch.x, Swatch.y + Swatch.height + 8, 12, RGB(230, 230, 230), line);

  PrintText(Field.x, Field.y - 18, 12, RGB(230, 230, 230), "Click here and type:");
  DrawField(Field, Panel.text, Panel.focused);
  snprintf(line, sizeof line, "Entered: %s", Panel.entered);
  PrintText(Field.x, Field.y + Field.height + 10, 16, RGB(230, 230, 230), line);

  WaitFrame(10);  // at most 100 frames a second, asleep in between
  PresentFrame();
}
