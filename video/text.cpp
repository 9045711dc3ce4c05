// Lines of text on a surface in the one face the system uses, and their width.
#include <string.h>

#include "video/video.h"

namespace {

HFONT CreateTextFont(int height) {
  return CreateFontA(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, VARIABLE_PITCH, "Arial Cyr");
}

}  // namespace

void PrintText(int x, int y, int height, COLORREF colour, const char* text) {
  PrintTextOn(x, y, height, colour, text, pScreen);
}

void PrintTextOn(int x, int y, int height, COLORREF colour, const char* text, IDirectDrawSurface7* destination) {
  if (!AppActive || destination == NULL || text == NULL) return;
  HDC dc;
  if (destination->GetDC(&dc) != 0) return;
  HFONT font = CreateTextFont(height);
  SelectObject(dc, font);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, x, y, text, (int)strlen(text));
  destination->ReleaseDC(dc);
  DeleteObject(font);
}

// Measured on the probe surface's device context (the screen's while there is no probe), so
// that a measure draws nothing.
int TextWidth(int height, const char* text) {
  if (text == NULL || text[0] == '\0') return 0;
  IDirectDrawSurface7* surface = pProbe != NULL ? pProbe : pScreen;
  if (surface == NULL) return 0;
  HDC dc;
  if (surface->GetDC(&dc) != 0) return 0;
  HFONT font = CreateTextFont(height);
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE size = {0, 0};
  BOOL measured = GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
  SelectObject(dc, previous);
  surface->ReleaseDC(dc);
  DeleteObject(font);
  return measured ? (int)size.cx : 0;
}
