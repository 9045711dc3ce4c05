// What a program's entry (app/main.cpp) and the tests ask of the framework around a run of
// WinMain; not for game code.
#pragma once

// Every global of the framework as a new program finds it: WinMain's first step, so that each
// run starts from the same state however the one before it ended.
void StartFramework();
// The end of a run: releases the display, sound and joystick (each release is safe to repeat),
// then starts the globals afresh. The entry calls it after WinMain, before PlatformStop.
void StopFramework();

// The parts StartFramework starts, each beside the globals it owns.
void StartAppGlobals();
void StartPointerState();
void StartKeyPresses();
void StartSaveFolder();
void StartDisplayState();
void StartJoystickState();
void StartSoundState();
