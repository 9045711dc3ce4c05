// The quit key and the game's exit handler.
#include "app/shell_parts.h"

#include "app/app.h"

namespace {

int QuitKey = VK_ESCAPE;
void (*ExitHandler)() = NULL;
bool ExitHandlerArmed = false;

}  // namespace

void SetQuitKey(int virtualKey) { QuitKey = virtualKey; }

void SetExitHandler(void (*handler)()) { ExitHandler = handler; }

bool QuitKeyHeld() { return QuitKey != 0 && (GetAsyncKeyState(QuitKey) & 0x8000) != 0; }

void ArmExitHandler() { ExitHandlerArmed = true; }

void DisarmExitHandler() { ExitHandlerArmed = false; }

// Disarmed before the call: what the handler does (QuitRequest, DestroyWindow) cannot call it again.
void RunExitHandler() {
  if (!ExitHandlerArmed) return;
  ExitHandlerArmed = false;
  if (ExitHandler != NULL) ExitHandler();
}
