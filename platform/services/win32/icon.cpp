/*
 * Hands out the program's icon and the arrow cursor as addresses of static records, which stay
 * valid for the whole run and need no release. LoadIconA paints the icon on first use, and
 * IconPixels recognises that handle by its address alone.
 */
#include "win32/host_translation.h"

#include "win32/icon_picture.h"
#include "win32/window.h"

namespace {

struct IconRecord {
  bool made;
  DWORD pixels[ICON_SIZE * ICON_SIZE];
} ProgramIcon;

// Takes lower-case digits: 'b' gives 11, '7' gives 7.
int HexValue(char c) { return c >= 'a' ? c - 'a' + 10 : c - '0'; }

void MakeProgramIcon() {
  if (ProgramIcon.made) return;
  // Each character of a row picks one of 16 palette colours, and the top byte is set to make every
  // pixel opaque.
  for (int y = 0; y < ICON_SIZE; y++)
    for (int x = 0; x < ICON_SIZE; x++)
      ProgramIcon.pixels[y * ICON_SIZE + x] = 0xFF000000u | IconPalette[HexValue(IconRows[y][x]) & 15];
  ProgramIcon.made = true;
}

struct CursorRecord {
  int unused;
} ArrowCursor;

}  // namespace

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  // Only the program's own resource exists: icon 101 of the program's instance.
  if (instance != (HINSTANCE)GetModuleHandleA(NULL) || name != MAKEINTRESOURCEA(PROGRAM_ICON_ID)) return NULL;
  MakeProgramIcon();
  return (HICON)(void*)&ProgramIcon;
}

const DWORD* IconPixels(HICON icon, int* width, int* height) {
  if (icon == NULL || (void*)icon != (void*)&ProgramIcon) return NULL;
  *width = ICON_SIZE;
  *height = ICON_SIZE;
  return ProgramIcon.pixels;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  // The system's arrow is the one cursor there is.
  if (instance != NULL || name != IDC_ARROW) return NULL;
  return (HCURSOR)(void*)&ArrowCursor;
}
