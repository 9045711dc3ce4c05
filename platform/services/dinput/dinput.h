// The joystick service: the input object that finds attached joysticks and the device that
// reads one of them in the fixed 80-byte joystick record.
#pragma once

#include <stddef.h>

#include "win32/types.h"

#ifndef DIRECTINPUT_VERSION
#define DIRECTINPUT_VERSION 0x0700
#endif

#ifndef MAX_PATH
#define MAX_PATH 260
#endif

// Results. Success codes are not negative; DI_NOEFFECT reports a call that had nothing to do.
#define DI_OK S_OK
#define DI_NOEFFECT S_FALSE
#define DIERR_GENERIC E_FAIL
#define DIERR_INVALIDPARAM E_INVALIDARG
#define DIERR_NOINTERFACE E_NOINTERFACE
#define DIERR_OUTOFMEMORY E_OUTOFMEMORY
#define DIERR_UNSUPPORTED E_NOTIMPL
#define DIERR_NOAGGREGATION ((HRESULT)0x80040110L)
#define DIERR_DEVICENOTREG ((HRESULT)0x80040154L)
#define DIERR_OBJECTNOTFOUND ((HRESULT)0x80070002L)       // from the error "file not found"
#define DIERR_NOTACQUIRED ((HRESULT)0x8007000CL)          // from the error "invalid access"
#define DIERR_NOTINITIALIZED ((HRESULT)0x80070015L)       // from the error "not ready"
#define DIERR_INPUTLOST ((HRESULT)0x8007001EL)            // from the error "read fault"
#define DIERR_ACQUIRED ((HRESULT)0x800700AAL)             // from the error "busy"
#define DIERR_OLDDIRECTINPUTVERSION ((HRESULT)0x8007047EL)
#define DIERR_BETADIRECTINPUTVERSION ((HRESULT)0x80070481L)

// Device enumeration.
#define DIDEVTYPE_DEVICE 1
#define DIDEVTYPE_MOUSE 2
#define DIDEVTYPE_KEYBOARD 3
#define DIDEVTYPE_JOYSTICK 4
#define DIEDFL_ALLDEVICES 0x00000000
#define DIEDFL_ATTACHEDONLY 0x00000001
#define DIENUM_STOP 0
#define DIENUM_CONTINUE 1

// Cooperative levels: one of exclusive/non-exclusive and one of foreground/background.
#define DISCL_EXCLUSIVE 0x00000001
#define DISCL_NONEXCLUSIVE 0x00000002
#define DISCL_FOREGROUND 0x00000004
#define DISCL_BACKGROUND 0x00000008

// How a property names its object.
#define DIPH_DEVICE 0
#define DIPH_BYOFFSET 1
#define DIPH_BYID 2

struct DIDEVICEINSTANCEA {
  DWORD dwSize;
  GUID guidInstance;  // identifies this device while it stays attached
  GUID guidProduct;
  DWORD dwDevType;
  CHAR tszInstanceName[MAX_PATH];
  CHAR tszProductName[MAX_PATH];
  GUID guidFFDriver;
  WORD wUsagePage;
  WORD wUsage;
};
typedef DIDEVICEINSTANCEA* LPDIDEVICEINSTANCEA;
typedef const DIDEVICEINSTANCEA* LPCDIDEVICEINSTANCEA;
typedef BOOL(CALLBACK* LPDIENUMDEVICESCALLBACKA)(LPCDIDEVICEINSTANCEA, LPVOID);

// The record the joystick format fills: axes from 0 to 65535 until a range is set,
// point-of-view directions in hundredths of a degree (0xFFFFFFFF centred), buttons 0x80 down.
struct DIJOYSTATE {
  LONG lX;
  LONG lY;
  LONG lZ;
  LONG lRx;
  LONG lRy;
  LONG lRz;
  LONG rglSlider[2];
  DWORD rgdwPOV[4];
  BYTE rgbButtons[32];
};
typedef DIJOYSTATE* LPDIJOYSTATE;

#define DIJOFS_X offsetof(DIJOYSTATE, lX)
#define DIJOFS_Y offsetof(DIJOYSTATE, lY)
#define DIJOFS_Z offsetof(DIJOYSTATE, lZ)
#define DIJOFS_RX offsetof(DIJOYSTATE, lRx)
#define DIJOFS_RY offsetof(DIJOYSTATE, lRy)
#define DIJOFS_RZ offsetof(DIJOYSTATE, lRz)
#define DIJOFS_SLIDER(n) (offsetof(DIJOYSTATE, rglSlider) + (n) * sizeof(LONG))
#define DIJOFS_POV(n) (offsetof(DIJOYSTATE, rgdwPOV) + (n) * sizeof(DWORD))
#define DIJOFS_BUTTON(n) (offsetof(DIJOYSTATE, rgbButtons) + (n))

struct DIOBJECTDATAFORMAT {
  const GUID* pguid;
  DWORD dwOfs;
  DWORD dwType;
  DWORD dwFlags;
};
typedef DIOBJECTDATAFORMAT* LPDIOBJECTDATAFORMAT;

struct DIDATAFORMAT {
  DWORD dwSize;
  DWORD dwObjSize;
  DWORD dwFlags;
  DWORD dwDataSize;
  DWORD dwNumObjs;
  LPDIOBJECTDATAFORMAT rgodf;
};
typedef const DIDATAFORMAT* LPCDIDATAFORMAT;

#define DIDF_ABSAXIS 0x00000001

// The predefined joystick format: the device fills a DIJOYSTATE.
extern const DIDATAFORMAT c_dfDIJoystick;

struct DIPROPHEADER {
  DWORD dwSize;
  DWORD dwHeaderSize;
  DWORD dwObj;
  DWORD dwHow;
};
typedef DIPROPHEADER* LPDIPROPHEADER;
typedef const DIPROPHEADER* LPCDIPROPHEADER;

struct DIPROPDWORD {
  DIPROPHEADER diph;
  DWORD dwData;
};

struct DIPROPRANGE {
  DIPROPHEADER diph;
  LONG lMin;
  LONG lMax;
};

// Properties are named by GUID references and told apart by address. Ours are real objects:
// a reference made from a small number, as the other platform builds them, is undefined here.
extern const GUID DIPROP_RANGE;       // DIPROPRANGE: the values the axis travel maps onto
extern const GUID DIPROP_DEADZONE;    // DIPROPDWORD: travel around the centre read as the centre
extern const GUID DIPROP_SATURATION;  // DIPROPDWORD: travel beyond which the end of the range is read

extern const IID IID_IDirectInput7A;
extern const IID IID_IDirectInputDevice7A;

// One attached joystick. Axes and buttons are read as of the last Poll.
struct IDirectInputDevice7A {
  HRESULT SetCooperativeLevel(HWND window, DWORD flags);
  HRESULT SetDataFormat(LPCDIDATAFORMAT format);
  HRESULT SetProperty(REFGUID property, LPCDIPROPHEADER header);
  HRESULT Acquire();
  HRESULT Unacquire();
  HRESULT Poll();
  // DIERR_NOTACQUIRED while not acquired; DIERR_INPUTLOST once the device was lost (unplugged),
  // until it is acquired again.
  HRESULT GetDeviceState(DWORD size, LPVOID data);
  ULONG Release();

 protected:
  IDirectInputDevice7A() = default;
  ~IDirectInputDevice7A() = default;
};
typedef IDirectInputDevice7A* LPDIRECTINPUTDEVICE7A;

// The input object: finds the attached joysticks and opens them.
struct IDirectInput7A {
  // Only joysticks are reported (device type DIDEVTYPE_JOYSTICK or 0), all of them attached.
  HRESULT EnumDevices(DWORD devType, LPDIENUMDEVICESCALLBACKA callback, LPVOID context, DWORD flags);
  HRESULT CreateDeviceEx(REFGUID instance, REFIID iid, LPVOID* device, LPUNKNOWN outer);
  ULONG Release();

 protected:
  IDirectInput7A() = default;
  ~IDirectInput7A() = default;
};
typedef IDirectInput7A* LPDIRECTINPUT7A;

// Succeeds with no joystick attached; the enumeration then finds none. The instance is not needed.
HRESULT WINAPI DirectInputCreateEx(HINSTANCE instance, DWORD version, REFIID iid, LPVOID* object, LPUNKNOWN outer);
