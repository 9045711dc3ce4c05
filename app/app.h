// The application shell: entry, main loop, fatal errors, window procedure and pointer state.
// Each call's arguments, results and bad input: docs/app.md.
#pragma once

#include "app/globals.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);

// Supplied by the game. WinMain calls InitGame once, after the display is set up, and
// GameFrame on every turn of the main loop while the window is active; GameFrame draws on
// pScreen and ends with PresentFrame.
void InitGame();
void GameFrame();

// Releases everything, shows "Программа прервана\nОшибка в <step>" and destroys the window.
void FatalError(HWND window, const char* step);

// Takes at most one message; true when it was WM_QUIT.
bool PeekOneMessage();

// The key whose held state after a frame ends the program: VK_ESCAPE until set; 0 for none, and
// then Esc reaches the game as any key does. QuitRequest ends it whatever the key.
void SetQuitKey(int virtualKey);
// Called once, before anything is released, when the program ends after InitGame: by the quit
// key, QuitRequest, the window closed, or a signal to end. Not after FatalError. NULL for none.
void SetExitHandler(void (*handler)());

// Sleeps, without spinning, until that many milliseconds have passed since the previous
// WaitFrame returned (the first counts from the end of InitGame); returns the milliseconds
// that did pass.
DWORD WaitFrame(DWORD milliseconds);
// A steady clock in microseconds (from an unspecified start).
LONGLONG TimeMicroseconds();

// A folder for the game's own files, named after the window's title (SetGameTitle), made on
// first use; its path ends with the separator. Empty when none can be made.
const char* SaveFolder();

// The system's pointer over the window: hidden until shown.
void ShowPointer(bool shown);

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Mouse, button and character state written by WindowProc, read by game code.
extern int MouseX, MouseY;
extern BYTE LeftButtonDown, RightButtonDown;
extern BYTE LeftDoubleClick, RightDoubleClick;
extern int LeftClickX, LeftClickY;
extern int LeftReleaseX, LeftReleaseY;
extern int RightClickX, RightClickY;
extern int RightReleaseX, RightReleaseY;
extern DWORD CharCode;
extern DWORD CharParam;
extern BYTE CharReady;

// How many times the key (a virtual key; VK_LBUTTON and VK_RBUTTON for the mouse buttons) went
// down between the start of the previous frame and the start of this one, the keyboard's
// repeats not counted; 0 for a code outside 0..255.
int KeyPresses(int virtualKey);
// The main loop calls it as each frame starts: the presses since the previous start become
// what KeyPresses reports.
void StartFrameKeyPresses();

// The window's title (task bar, window list, the page's tab), cp1251; nothing before the
// window is made or for NULL.
void SetGameTitle(const char* title);

// Hit tests; the right and bottom edges belong to the rectangle. The four *In tests of a
// press or release consume it on a hit.
bool LeftClickIn(int left, int top, int width, int height);
bool LeftReleaseIn(int left, int top, int width, int height);
bool RightClickIn(int left, int top, int width, int height);
bool RightReleaseIn(int left, int top, int width, int height);
bool MouseIn(int left, int top, int width, int height);
