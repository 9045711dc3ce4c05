// The panel's widgets, drawn with fills, frames and bevels on pScreen.
#include <stdio.h>
#include <string.h>

#include "panel.h"

namespace {

// A raised box: light top and left edges, dark bottom and right; sunken swaps them.
void Bevelled(const Box& b, bool sunken, PixelColor face) {
  FillRectangle(b.x, b.y, b.width, b.height, face);
  PixelColor topLeft = sunken ? Colours.shadow : Colours.light;
  PixelColor bottomRight = sunken ? Colours.light : Colours.shadow;
  DrawBevel(b.x, b.y, b.width, b.height, topLeft, bottomRight);
  DrawBevel(b.x + 1, b.y + 1, b.width - 2, b.height - 2, topLeft, bottomRight);
}

Box Inner(const Box& b) { return {b.x + 2, b.y + 2, b.width - 4, b.height - 4}; }

}  // namespace

void DrawButton(const Button& button, bool pressed, bool hover) {
  const Box& b = button.box;
  Bevelled(b, pressed, Colours.face);
  int shift = pressed ? 1 : 0;  // the face moves with the press
  int textX = b.x + 16 + shift;
  if (button.icon >= 0) {
    PutSprite(b.x + 12 + shift, b.y + (b.height - 24) / 2 + shift, button.icon * 24, 0, 24, 24, pIcons);
    textX = b.x + 46 + shift;
  }
  PrintText(textX, b.y + (b.height - 16) / 2 + shift, 16, RGB(20, 30, 60), button.label);
  if (hover) DrawFrame(b.x - 2, b.y - 2, b.width + 4, b.height + 4, Colours.hover);
}

int SliderX(const Box& track, LONG volume) {
  Box in = Inner(track);
  return in.x + (int)((long long)(volume - VolumeLowest) * (in.width - 1) / -VolumeLowest);
}

LONG SliderVolume(const Box& track, int x) {
  Box in = Inner(track);
  if (x <= in.x) return VolumeLowest;
  if (x >= in.x + in.width - 1) return 0;
  return VolumeLowest + (LONG)((long long)(x - in.x) * -VolumeLowest / (in.width - 1));
}

// The thumb is centred on the value; at either end half of it lies past the track and is cut
// to the track's inside.
void DrawSlider(const Box& track, LONG volume) {
  Bevelled(track, true, Colours.fieldFace);
  Box in = Inner(track);
  int x = SliderX(track, volume);
  FillRectangleClipped(x - 8, in.y, 17, in.height, in.x, in.y, in.width, in.height, Colours.face);
  DrawFrameClipped(x - 8, in.y, 17, in.height, in.x - 1, in.y - 1, in.width + 1, in.height + 1,
                   Colours.ink);
  char text[32];
  snprintf(text, sizeof text, "Volume %ld", (long)volume);
  PrintText(track.x + track.width + 12, track.y + 2, 12, RGB(230, 230, 230), text);
}

void DrawLamp(const Box& lamp, bool lit, const char* label) {
  FillRectangle(lamp.x, lamp.y, lamp.width, lamp.height, lit ? Colours.lampOn : Colours.lampOff);
  DrawBevel(lamp.x, lamp.y, lamp.width, lamp.height, Colours.shadow, Colours.light);
  PrintText(lamp.x + lamp.width + 8, lamp.y + 3, 12, RGB(230, 230, 230), label);
}

void DrawField(const Box& field, const char* text, bool focused) {
  Bevelled(field, true, Colours.fieldFace);
  char shown[FieldLimit + 2];
  snprintf(shown, sizeof shown, "%s%s", text, focused ? "_" : "");
  PrintText(field.x + 8, field.y + (field.height - 24) / 2, 24, RGB(0, 0, 0), shown);
  if (focused) DrawFrame(field.x - 2, field.y - 2, field.width + 4, field.height + 4, Colours.hover);
}
