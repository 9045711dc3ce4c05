// What the service's parts know of each other: the windows (window.cpp) as the queue and the
// dispatch see them, the queue and the timers as the windows see them, and the message box's
// font.
#pragma once

#include "win32/messages.h"
#include "win32/window.h"

// The window procedure of a live window, or NULL.
WNDPROC WindowProcedureOf(HWND window);
// The style of the window's class (0 for no window).
UINT WindowClassStyleOf(HWND window);
// The live windows, at most max of them; returns how many.
int LiveWindows(HWND* windows, int max);
// The host minimised or restored the window: it is inactive, or active again, as the
// WM_ACTIVATE queued for it says.
void NoteWindowActivation(HWND window, bool active);
// True when there are windows and none of them is active (each minimised, hidden or never
// shown): the program runs no frames then.
bool NoWindowActive();

// Drops the queued messages and the timers of a window that is being destroyed.
void ForgetWindowMessages(HWND window);
// Asked to end from outside (a signal): every window gets a close request.
void AskEveryWindowToClose();

// The characters that the key message last taken from the queue typed (cp1251 bytes), once:
// a second call for the same message gives none. Returns how many were stored, at most max.
int TakeTypedCharacters(const MSG* keyMessage, char* characters, int max);

// Keys (keys.cpp): a key or mouse button went down, as the host's events tell it; the next
// GetAsyncKeyState for its virtual key sets bit 0.
void NoteKeyPressed(int virtualKey);

// Timers (timers.cpp): a due timer's WM_TIMER, taken when nothing else is waiting.
bool TakeDueTimer(HWND window, MSG* message, bool remove);
// Milliseconds until a timer (of the window, or any for NULL) is due; 0 when one is due now,
// 0xFFFFFFFF when there is none.
DWORD MillisecondsToNextTimer(HWND window);
void KillTimersOf(HWND window);

// The message box's font (message_box.cpp): the face the program's own text resolves to, the
// message in the normal weight, the caption in bold.
const int MessageBoxTextHeight = 16;
constexpr const char* MessageBoxFace = "Arial";
