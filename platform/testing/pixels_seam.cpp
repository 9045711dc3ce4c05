/*
 * Holds the limit on pixel code; 2 allows every level.
 */
#include "testing/pixels_seam.h"

#include "seam_points.h"
#include "testing/seam_reset.h"

int SeamPixelCodeLimit = 2;

void TestLimitPixelRowCode(int level) { SeamPixelCodeLimit = level; }

void ResetPixelSeam() { SeamPixelCodeLimit = 2; }
