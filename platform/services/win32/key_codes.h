// Between the host's key codes (a key's scan code and keypad) and the virtual keys.
#pragma once

// The keypad's digit keys depend on NumLock, as on the platform: digits and the decimal point
// while it is on, the keys marked on them (arrows, Home, Insert, ..., 5 as VK_CLEAR) while off.
int VirtualKeyOfHostKey(int hostKey, bool numLock);  // 0 for a key with no virtual key here
