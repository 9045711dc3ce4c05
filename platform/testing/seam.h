// The test seam: drives the layer exactly and fast from tests. Only tests link it.
#pragma once

#include "testing/allocation_seam.h"
#include "testing/calls_seam.h"
#include "testing/ddraw_seam.h"
#include "testing/dinput_seam.h"
#include "testing/dsound_seam.h"
#include "testing/lifetime_seam.h"
#include "testing/pixels_seam.h"
#include "testing/win32_seam.h"
