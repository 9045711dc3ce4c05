// Joysticks through SDL for the joystick service. A joystick is named by its SDL instance
// number, which stays the same while it is attached; no SDL type crosses this line.
#pragma once

#include "win32/types.h"

#define SDL_JOYSTICK_MAX_AXES 8
#define SDL_JOYSTICK_MAX_BUTTONS 32
#define SDL_JOYSTICK_MAX_HATS 4

// Hat bits as SDL reports them.
#define SDL_JOYSTICK_HAT_UP 0x01
#define SDL_JOYSTICK_HAT_RIGHT 0x02
#define SDL_JOYSTICK_HAT_DOWN 0x04
#define SDL_JOYSTICK_HAT_LEFT 0x08

struct SdlJoystickReading {
  bool attached;                         // false once the device went away
  int axisCount;                         // at most SDL_JOYSTICK_MAX_AXES
  short axes[SDL_JOYSTICK_MAX_AXES];     // -32768 to 32767
  int buttonCount;                       // at most SDL_JOYSTICK_MAX_BUTTONS
  BYTE buttons[SDL_JOYSTICK_MAX_BUTTONS];  // 1 while down
  int hatCount;                          // at most SDL_JOYSTICK_MAX_HATS
  BYTE hats[SDL_JOYSTICK_MAX_HATS];      // SDL_JOYSTICK_HAT_* bits
};

// Starts SDL's joystick support; every successful start is matched by one stop. Joystick
// state changes only in SdlJoysticksUpdate, never while the window's events are taken.
bool SdlJoysticksStart();
void SdlJoysticksStop();

// Attached joysticks in the order SDL reports them.
int SdlJoystickCount();
int SdlJoystickIdAt(int index);  // -1 when there is no such joystick
void SdlJoystickNameAt(int index, char* name, int size);
void SdlJoystickProductAt(int index, BYTE product[16]);  // the same for the same model

// Opens an attached joystick for reading; each open is matched by one close.
bool SdlJoystickOpen(int id);
void SdlJoystickClose(int id);

// Takes the newest state of every open joystick and notices removed and added ones.
void SdlJoysticksUpdate();
// The state as of the last update; false when the joystick is not open.
bool SdlJoystickRead(int id, SdlJoystickReading* reading);

// Tests: leave the machine's own joysticks out so that only virtual ones are reported.
void SdlJoysticksHideReal();
