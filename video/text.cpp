// A line of text on the screen surface in the one face the system uses.
#include <string.h>

#include "video/video.h"

void PrintText(int x, int y, int height, COLORREF colour, const char* text) {
  if (!AppActive || pScreen == NULL || text == NULL) return;
  HDC dc;
  if (pScreen->GetDC(&dc) != 0) return;
  HFONT font = CreateFontA(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, VARIABLE_PITCH, "Arial Cyr");
  SelectObject(dc, font);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, x, y, text, (int)strlen(text));
  pScreen->ReleaseDC(dc);
  DeleteObject(font);
}
