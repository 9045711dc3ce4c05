// A count of the program's calls into the layer. The millisecond clocks read it to tell a
// loop that does nothing but read the time (a busy wait, which they may put to sleep until
// the next millisecond) from a loop that does other work between two reads, which a sleep
// would slow down. The entries such a loop polls count: the message queue, the key states,
// drawing and presenting, and every call that passes the test seam's failure check (sound,
// joystick, windows, surfaces).
#pragma once

extern unsigned TheLayerCallCount;

inline void CountLayerCall() { TheLayerCallCount++; }
