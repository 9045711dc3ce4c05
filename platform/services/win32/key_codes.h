// Between the host's key codes (a key's scan code and keypad) and the virtual keys.
#pragma once

int VirtualKeyOfHostKey(int hostKey);     // 0 for a key with no virtual key here
int HostKeyOfVirtualKey(int virtualKey);  // the first key of that virtual key, or 0
