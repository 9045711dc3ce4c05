// The panel's layout and state, shared by its frame and its drawing helpers.
#pragma once

#include "app/app.h"
#include "sound/sound.h"
#include "video/video.h"

struct Box {
  int x, y, width, height;
};

// Buttons, in the order they take presses.
enum ButtonId { BUTTON_LEFT, BUTTON_RIGHT, BUTTON_TONE, BUTTON_QUIT, BUTTON_COUNT, BUTTON_NONE = -1 };

struct Button {
  Box box;
  const char* label;
  int icon;  // cell of icons.bmp, or -1
};

extern const Button Buttons[BUTTON_COUNT];
extern const Box VolumeTrack, ToneLamp, ClickLamp, Swatch, Field;

// Sound units: hundredths of a decibel. The Left and Right buttons play the click with the far
// side this much quieter; the slider sets the volume from VolumeLowest (left end) to 0.
const LONG ClickPan = 2000;
const LONG VolumeLowest = -3000;
const int FieldLimit = 40;  // characters the field holds
const int SwatchColours = 6;

struct PanelState {
  int armed = BUTTON_NONE;        // the button the left press went down on
  bool rightArmed = false;        // a right press on the tone button
  bool dragging = false;          // the left press went down on the slider
  LONG volume = 0;
  bool focused = false;           // the field takes typed characters
  char text[FieldLimit + 1] = {};
  char entered[FieldLimit + 1] = {};  // the text as it was when Enter was typed
  int swatch = 0;                 // the swatch's colour, 0 to SwatchColours - 1
  int doubleClicks = 0;
  int pitch = 0;                  // 0, 1, 2: the tone at 1, 1.5 and 2 times its rate
};
extern PanelState Panel;

// Slots of the two sounds and the icons' sheet, loaded by InitGame.
extern int ClickSlot, ToneSlot;
extern IDirectDrawSurface7* pIcons;

struct Palette {
  PixelColor background, face, light, shadow, ink, hover, fieldFace, lampOn, lampOff;
  PixelColor swatch[SwatchColours];
};
extern Palette Colours;

// Drawing (widgets.cpp).
void DrawButton(const Button& button, bool pressed, bool hover);
void DrawSlider(const Box& track, LONG volume);
void DrawLamp(const Box& lamp, bool lit, const char* label);
void DrawField(const Box& field, const char* text, bool focused);
int SliderX(const Box& track, LONG volume);       // the thumb's centre for a volume
LONG SliderVolume(const Box& track, int x);       // the volume at a pointer column
