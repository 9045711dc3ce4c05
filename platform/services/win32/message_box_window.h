// The message box as a window of the layer's own, drawn with the layer's text, so that it
// reads wherever the program's own text does.
#pragma once

#include "win32/types.h"

// The text's font: the face the program's own text resolves to ("Arial Cyr" and "Arial" find
// the same one), the message in its normal weight, the caption in bold.
const int MessageBoxTextHeight = 16;
constexpr const char* MessageBoxFace = "Arial";

// The box's parts, in the box window's pixels: laid out for the text (code page 1251 lines
// split at '\n') and the caption.
struct MessageBoxLayout {
  int width, height;
  RECT captionBar;
  int captionX, captionY;
  int textX, textY, lineHeight;
  RECT button;
  int buttonTextX, buttonTextY;
};

// Shows the box until Enter, Esc, Space, a click on OK or closing the window dismisses it, or
// the program is asked to end (a signal: every window is then asked to close, as Esc or a
// close would). False when no window could be made for it.
bool ShowMessageBoxWindow(HWND owner, const char* text, const char* caption);
