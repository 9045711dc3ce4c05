// The one header through which the game code reaches its platform: the real platform's
// headers on Windows, our own layer everywhere else.
#pragma once

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef DIRECTINPUT_VERSION
#define DIRECTINPUT_VERSION 0x0700
#endif
#include <windows.h>
#include <mmsystem.h>
#include <ddraw.h>
#include <dinput.h>
#include <dsound.h>
#include <shlobj.h>
#include <shlwapi.h>
#else
#include "win32/format.h"
#include "win32/kernel.h"
#include "win32/keys.h"
#include "win32/messages.h"
#include "win32/shell.h"
#include "win32/types.h"
#include "win32/window.h"
#include "gdi/gdi.h"
#include "ddraw/ddraw.h"
#include "dinput/dinput.h"
#include "dsound/dsound.h"
#endif
