// Where the conformance picture puts each service it draws. The drawing program and the
// comparison program share this table: the first draws each item inside its region only,
// the second compares the two platforms' pictures region by region. Every pixel outside all
// regions is the demo scene's.
#pragma once

// PIXELS: every pixel must be equal. TEXT: the glyph box must be equal, differing pixels are
// counted. KNOWN: a difference that is the reference's own (see note); counted, not failed.
enum RegionKind { PIXELS, TEXT, KNOWN };

struct Region {
  const char* name;
  int x, y, width, height;
  RegionKind kind;
  const char* note;
};

enum RegionId {
  R_SCENE_TEXT,
  R_COLOURS,
  R_FILLS,
  R_FRAMES,
  R_BEVELS,
  R_CLIPPED_FILLS,
  R_CLIPPED_FRAMES,
  R_COLOUR_KEY,
  R_PUT_IMAGE,
  R_STRETCH_SMALL,
  R_STRETCH_SHIP,
  R_STRETCH_UNEVEN,
  R_VALUES,
  R_BITMAPS,
  R_READ_PIXEL,
  R_LEFT_SPRITES,
  R_LEFT_FILLS,
  R_RIGHT_SPRITES,
  R_RIGHT_FILLS,
  R_RIGHT_STRETCH,
  R_TOP_SPRITES,
  R_TOP_RIGHT_SPRITES,
  R_BOTTOM_SPRITES,
  R_BOTTOM_LEFT_SPRITES,
  R_BOTTOM_RIGHT_SPRITES,
  R_BOTTOM_FILLS,
  R_TEXT_FPS,
  R_TEXT_JOYSTICK,
  R_TEXT_16,
  R_TEXT_20,
  R_TEXT_24,
  R_TEXT_32,
  R_TEXT_OVER_STRIPES,
  R_TEXT_RIGHT_EDGE,
  R_TEXT_BOTTOM_EDGE,
  R_TEXT_CP1251,
  REGION_COUNT
};

static const Region Regions[REGION_COUNT] = {
    {"scene: frame-rate text", 6, 2, 70, 20, TEXT, ""},
    {"MakeColor table", 50, 40, 100, 90, PIXELS, ""},
    {"FillRectangle", 160, 40, 100, 90, PIXELS, ""},
    {"DrawFrame", 270, 40, 100, 90, PIXELS, ""},
    {"DrawBevel", 380, 40, 100, 90, PIXELS, ""},
    {"FillRectangleClipped", 490, 40, 100, 90, PIXELS, ""},
    {"DrawFrameClipped", 600, 40, 100, 90, PIXELS, ""},
    {"PutSprite colour key", 50, 140, 100, 90, PIXELS, ""},
    {"PutImage", 160, 140, 100, 90, PIXELS, ""},
    {"StretchImage star", 270, 140, 100, 90, PIXELS, ""},
    {"StretchImage ship", 380, 140, 100, 90, PIXELS, ""},
    {"StretchImage uneven steps", 160, 440, 100, 90, KNOWN,
     "the reference steps through the source in truncated 16.16 fixed point, so where the step "
     "is not exact a source pixel is repeated once too few or too many"},
    {"MakeColor and ReadPixel bit by bit", 600, 440, 100, 130, PIXELS, ""},
    {"LoadBitmapSurface 8/16/24/32", 490, 140, 100, 90, PIXELS, ""},
    {"ReadPixel", 600, 140, 100, 90, PIXELS, ""},
    {"PutSprite left edge", 0, 100, 40, 100, PIXELS, ""},
    {"fills at the left edge", 0, 200, 40, 100, PIXELS, ""},
    {"PutSprite right edge", 760, 100, 40, 100, PIXELS, ""},
    {"fills at the right edge", 760, 200, 40, 100, PIXELS, ""},
    {"StretchImage right edge", 720, 340, 80, 90, PIXELS, ""},
    {"PutSprite top edge", 300, 0, 100, 30, PIXELS, ""},
    {"PutSprite top-right corner", 760, 0, 40, 40, PIXELS, ""},
    {"PutSprite bottom edge", 250, 570, 110, 30, PIXELS, ""},
    {"PutSprite bottom-left corner", 0, 560, 40, 40, PIXELS, ""},
    {"PutSprite bottom-right corner", 760, 560, 40, 40, PIXELS, ""},
    {"fills at the bottom edge", 450, 570, 60, 30, PIXELS, ""},
    {"text 12 \"Fps - 062\"", 50, 240, 100, 24, TEXT, ""},
    {"text 12 \"joystick\"", 160, 240, 100, 24, TEXT, ""},
    {"text 16", 270, 240, 210, 28, TEXT, ""},
    {"text 20", 50, 280, 320, 32, TEXT, ""},
    {"text 24", 380, 280, 320, 36, TEXT, ""},
    {"text 32", 50, 330, 420, 44, TEXT, ""},
    {"text over stripes", 490, 240, 210, 30, TEXT, ""},
    {"text cut at the right edge", 700, 440, 100, 30, TEXT, ""},
    {"text cut at the bottom edge", 520, 584, 140, 16, TEXT, ""},
    {"text in code page 1251", 50, 535, 200, 24, TEXT, ""},
};
