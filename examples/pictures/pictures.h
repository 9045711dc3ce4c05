// The picture toy's layout and state, shared by its frame, its drawings and its readouts.
#pragma once

#include "app/app.h"
#include "input/joystick.h"
#include "sound/sound.h"
#include "video/video.h"

// The sheet (data\sheet.bmp): the picture at (0, 0), 128 by 96, opaque; four 32 by 32
// sprites to its right, clear where magenta.
const int PictureWidth = 128, PictureHeight = 96;
const int CellSize = 32;
enum Cell { CELL_BALL, CELL_GEM, CELL_RING, CELL_STAR };
inline int CellLeft(Cell cell) { return PictureWidth + cell * CellSize; }

// Where things are drawn.
const int OriginalX = 16, OriginalY = 64;     // the picture copied as it is
const int OpaqueRingX = 160, KeyedRingX = 200, RingY = 64;
const int ZoomX = 16, ZoomY = 180;            // the picture scaled by Zoom
const int BadgeX = 660, BadgeY = 64, BadgeWidth = 96, BadgeHeight = 64;
const int RampX = 528, RampY = 150, RampWidth = 256, RampHeight = 16;
const int ReadoutX = 560, ReadoutY = 420;     // the pixel under the pointer
const int JoystickX = 560, JoystickY = 520;   // shown while a joystick is present
const int BallLowestX = -20, BallStartX = 600, BallStartY = 300, BallStep = 4;

struct ToyState {
  int zoom = 2;  // 1 to 4
  int ballX = BallStartX, ballY = BallStartY;
  bool keyHeld[5] = {};  // the digit keys 1 to 4 in the last frame
  bool composed = false;
};
extern ToyState Toy;

extern IDirectDrawSurface7* pSheet;  // NULL when data\sheet.bmp is missing
extern IDirectDrawSurface7* pBadge;  // made by the toy, drawn keyed
extern IDirectDrawSurface7* pRamp;   // written through its memory
extern int BlipSlot;
extern PixelColor Background, Light, Shadow, LampOn, LampOff;

// composed.cpp: the badge and the ramp, made on surfaces of the toy's own.
void ComposeBadge();
void WriteRamp();

// readouts.cpp
void DrawPixelReadout(int x, int y);
void DrawJoystickReadout();
void DrawLamp(int x, int y, bool lit);
// "0xF81F: 248 0 248", the pixel value and its red, green and blue as the display keeps them.
void DescribePixel(PixelColor pixel, char* text, int size);
