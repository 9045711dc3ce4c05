// Between the host's key codes (a key's scan code and keypad) and the virtual keys.
#pragma once

int VirtualKeyOfHostKey(int hostKey);     // 0 for a key with no virtual key here
