// The thread's message queue, as the window, dispatch and timer services see it.
#pragma once

#include "win32/messages.h"

// Drops the queued messages and the timers of a window that is being destroyed.
void ForgetWindowMessages(HWND window);
// Asked to end from outside (a signal): every window gets a close request.
void AskEveryWindowToClose();

// The characters that the key message last taken from the queue typed (cp1251 bytes), once:
// a second call for the same message gives none. Returns how many were stored, at most max.
int TakeTypedCharacters(const MSG* keyMessage, char* characters, int max);

// Timers (timers.cpp): a due timer's WM_TIMER, taken when nothing else is waiting.
bool TakeDueTimer(HWND window, MSG* message, bool remove);
void KillTimersOf(HWND window);
