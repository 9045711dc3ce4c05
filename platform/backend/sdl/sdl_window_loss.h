// Windows destroyed by someone else (another program, a window manager's kill). Such a window
// is lost: the backend makes no more requests on it and reports its destruction once.
#pragma once

#include "host/host_window.h"

struct SDL_Window;
union SDL_Event;

void SdlWatchForLoss(SDL_Window* window);  // each window, once it is made
void SdlForgetLoss(HostWindow window);     // once the backend has destroyed the window
void SdlEndLossWatch();                    // the video has stopped, its connection is closed
void SdlNoteLoss(HostWindow window);
bool SdlWindowLost(HostWindow window);
// A system event that tells of a watched window's destruction marks it lost.
void SdlNoteSystemEvent(const SDL_Event& event);
// A lost window whose destruction is not reported yet; false when there is none.
bool SdlTakeLoss(HostWindow* window);
