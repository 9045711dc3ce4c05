// The game's own table of a name the framework uses inside, for own_names.cpp.
unsigned char SlotPlayerTable[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
