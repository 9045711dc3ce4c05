// The window-and-system services of the layer.
#pragma once

#include "win32/clocks.h"
#include "win32/files.h"
#include "win32/format.h"
#include "win32/keys.h"
#include "win32/message_box.h"
#include "win32/messages.h"
#include "win32/types.h"
#include "win32/window.h"
