// The host's joysticks for the joystick service. A joystick is named by a number of the
// backend's own, which stays the same while it is attached.
#pragma once

#include <stdint.h>

#define HOST_JOYSTICK_MAX_AXES 8
#define HOST_JOYSTICK_MAX_BUTTONS 32
#define HOST_JOYSTICK_MAX_HATS 4

// Hat bits.
#define HOST_HAT_UP 0x01
#define HOST_HAT_RIGHT 0x02
#define HOST_HAT_DOWN 0x04
#define HOST_HAT_LEFT 0x08

struct HostJoystickReading {
  bool attached;                             // false once the device went away
  int axisCount;                             // at most HOST_JOYSTICK_MAX_AXES
  int16_t axes[HOST_JOYSTICK_MAX_AXES];      // -32768 to 32767
  int buttonCount;                           // at most HOST_JOYSTICK_MAX_BUTTONS
  uint8_t buttons[HOST_JOYSTICK_MAX_BUTTONS];  // 1 while down
  int hatCount;                              // at most HOST_JOYSTICK_MAX_HATS
  uint8_t hats[HOST_JOYSTICK_MAX_HATS];      // HOST_HAT_* bits
};

// Starts the joystick support; every successful start is matched by one stop. Joystick
// state changes only in HostJoysticksUpdate, never while the window's events are taken.
bool HostJoysticksStart();
void HostJoysticksStop();

// Attached joysticks in the order the backend reports them.
int HostJoystickCount();
int HostJoystickIdAt(int index);  // -1 when there is no such joystick
void HostJoystickNameAt(int index, char* name, int size);
void HostJoystickProductAt(int index, uint8_t product[16]);  // the same for the same model

// Opens an attached joystick for reading; each open is matched by one close.
bool HostJoystickOpen(int id);
void HostJoystickClose(int id);

// Takes the newest state of every open joystick and notices removed and added ones.
void HostJoysticksUpdate();
// The state as of the last update; false when the joystick is not open.
bool HostJoystickRead(int id, HostJoystickReading* reading);
