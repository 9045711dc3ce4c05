// The display device, its surfaces and palettes: software surfaces whose pixels live in
// plain buffers, shown in the program's window when something is copied to the primary.
#pragma once

#include "gdi/gdi.h"
#include "win32/types.h"

// Declares the records, flags, results and interfaces through which game code drives the display.
// Control starts at DirectDrawCreateEx, which hands out a device; the device takes a window and a
// mode, then makes the surfaces and palettes. The interface methods are plain member functions,
// not virtual ones: each body casts its own pointer with ObjectOf to the Ddraw object derived from
// the interface, where the state lives. An interface pointer is therefore valid only if the
// service made the object behind it.
struct IDirectDraw7;
struct IDirectDrawSurface7;
struct IDirectDrawPalette;
struct IDirectDrawClipper;
typedef IDirectDraw7* LPDIRECTDRAW7;
typedef IDirectDrawSurface7* LPDIRECTDRAWSURFACE7;
typedef IDirectDrawPalette* LPDIRECTDRAWPALETTE;
typedef IDirectDrawClipper* LPDIRECTDRAWCLIPPER;

// The high half marks a failure of this service and the low half carries the code: 150 is 0x96, so
// DDERR_INVALIDRECT becomes 0x88760096. The top bit makes the HRESULT negative, which is what
// FAILED tests. A code must stay below 0x10000 or it would alter the high half.
#define MAKE_DDHRESULT(code) ((HRESULT)(0x88760000u | (code)))

#define DD_OK S_OK
// This and the next three are the system's general results under other names, so a caller cannot
// tell them apart from the same error raised elsewhere.
#define DDERR_GENERIC E_FAIL
#define DDERR_UNSUPPORTED E_NOTIMPL
#define DDERR_INVALIDPARAMS E_INVALIDARG
#define DDERR_OUTOFMEMORY E_OUTOFMEMORY
#define DDERR_INVALIDCAPS MAKE_DDHRESULT(100)
#define DDERR_INVALIDMODE MAKE_DDHRESULT(120)
#define DDERR_INVALIDOBJECT MAKE_DDHRESULT(130)
#define DDERR_INVALIDPIXELFORMAT MAKE_DDHRESULT(145)
#define DDERR_INVALIDRECT MAKE_DDHRESULT(150)
#define DDERR_NOCOLORKEY MAKE_DDHRESULT(215)
#define DDERR_NOEXCLUSIVEMODE MAKE_DDHRESULT(225)
#define DDERR_NOTFOUND MAKE_DDHRESULT(255)
#define DDERR_OUTOFVIDEOMEMORY MAKE_DDHRESULT(380)
#define DDERR_SURFACEBUSY MAKE_DDHRESULT(430)
#define DDERR_SURFACELOST MAKE_DDHRESULT(450)
#define DDERR_NOTLOCKED MAKE_DDHRESULT(584)
#define DDERR_DCALREADYCREATED MAKE_DDHRESULT(620)

// Cooperative levels.
#define DDSCL_FULLSCREEN 0x00000001
#define DDSCL_ALLOWREBOOT 0x00000002
#define DDSCL_NOWINDOWCHANGES 0x00000004
#define DDSCL_NORMAL 0x00000008
// SetCooperativeLevel accepts this only together with DDSCL_FULLSCREEN, and SetDisplayMode refuses
// to run without it.
#define DDSCL_EXCLUSIVE 0x00000010

// Which fields of a surface description are valid.
#define DDSD_CAPS 0x00000001
#define DDSD_HEIGHT 0x00000002
#define DDSD_WIDTH 0x00000004
#define DDSD_PITCH 0x00000008
// CreateSurface reads the count only for a primary that also has DDSCAPS_FLIP, and then supports a
// single back buffer.
#define DDSD_BACKBUFFERCOUNT 0x00000020
#define DDSD_LPSURFACE 0x00000800
#define DDSD_PIXELFORMAT 0x00001000
#define DDSD_CKSRCBLT 0x00010000
#define DDSD_REFRESHRATE 0x00040000

// Surface capabilities.
#define DDSCAPS_BACKBUFFER 0x00000004
#define DDSCAPS_COMPLEX 0x00000008
#define DDSCAPS_FLIP 0x00000010
#define DDSCAPS_FRONTBUFFER 0x00000020
#define DDSCAPS_OFFSCREENPLAIN 0x00000040
#define DDSCAPS_PRIMARYSURFACE 0x00000200
#define DDSCAPS_SYSTEMMEMORY 0x00000800
// An off-screen surface that names neither memory gets this one; naming both is refused with
// DDERR_INVALIDCAPS. A primary is always given this one, even when system memory was asked for.
#define DDSCAPS_VIDEOMEMORY 0x00004000

// Pixel format flags.
#define DDPF_PALETTEINDEXED8 0x00000020
#define DDPF_RGB 0x00000040

// Zero is the absence of other flags, so it cannot be tested with &.
#define DDLOCK_SURFACEMEMORYPTR 0x00000000
#define DDLOCK_WAIT 0x00000001
#define DDLOCK_READONLY 0x00000010
#define DDLOCK_WRITEONLY 0x00000020

#define DDBLT_COLORFILL 0x00000400
#define DDBLT_KEYSRC 0x00008000
#define DDBLT_WAIT 0x01000000

#define DDBLTFAST_NOCOLORKEY 0x00000000
#define DDBLTFAST_SRCCOLORKEY 0x00000001
#define DDBLTFAST_WAIT 0x00000010

#define DDCKEY_SRCBLT 0x00000008

// CreatePalette insists on this flag and looks at no other.
#define DDPCAPS_8BIT 0x00000004
#define DDPCAPS_ALLOW256 0x00000040

struct DDCOLORKEY {
  DWORD dwColorSpaceLowValue;
  DWORD dwColorSpaceHighValue;
};
typedef DDCOLORKEY* LPDDCOLORKEY;

struct DDSCAPS2 {
  DWORD dwCaps;
  DWORD dwCaps2;
  DWORD dwCaps3;
  DWORD dwCaps4;
};
typedef DDSCAPS2* LPDDSCAPS2;

struct DDPIXELFORMAT {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwFourCC;
  DWORD dwRGBBitCount;
  DWORD dwRBitMask;
  DWORD dwGBitMask;
  DWORD dwBBitMask;
  DWORD dwRGBAlphaBitMask;
};

// The caller fills in dwSize, and CreateSurface rejects a record whose size differs from sizeof
// here. In a 64-bit build lpSurface moves from offset 36 to 40 and takes 8 bytes; the fields then
// end at 132, which alignment pads to 136. Adding or reordering fields breaks callers and the size
// checks below.
struct DDSURFACEDESC2 {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwHeight;
  DWORD dwWidth;
  union {
    LONG lPitch;
    DWORD dwLinearSize;
  };
  DWORD dwBackBufferCount;
  // The two names share the same four bytes, so a description can carry only one of them; dwFlags
  // tells which is meant.
  union {
    DWORD dwMipMapCount;
    DWORD dwRefreshRate;
  };
  DWORD dwAlphaBitDepth;
  DWORD dwReserved;
  LPVOID lpSurface;
  DDCOLORKEY ddckCKDestOverlay;
  DDCOLORKEY ddckCKDestBlt;
  DDCOLORKEY ddckCKSrcOverlay;
  DDCOLORKEY ddckCKSrcBlt;
  DDPIXELFORMAT ddpfPixelFormat;
  DDSCAPS2 ddsCaps;
  DWORD dwTextureStage;
};
typedef DDSURFACEDESC2* LPDDSURFACEDESC2;

// Four of the unions hold a pointer, so they grow to 8 bytes in a 64-bit build. With the padding
// before two of them, that takes the record from 100 to 128 bytes.
struct DDBLTFX {
  DWORD dwSize;
  DWORD dwDDFX;
  DWORD dwROP;
  DWORD dwDDROP;
  DWORD dwRotationAngle;
  DWORD dwZBufferOpCode;
  DWORD dwZBufferLow;
  DWORD dwZBufferHigh;
  DWORD dwZBufferBaseDest;
  DWORD dwZDestConstBitDepth;
  union {
    DWORD dwZDestConst;
    LPDIRECTDRAWSURFACE7 lpDDSZBufferDest;
  };
  DWORD dwZSrcConstBitDepth;
  union {
    DWORD dwZSrcConst;
    LPDIRECTDRAWSURFACE7 lpDDSZBufferSrc;
  };
  DWORD dwAlphaEdgeBlendBitDepth;
  DWORD dwAlphaEdgeBlend;
  DWORD dwReserved;
  DWORD dwAlphaDestConstBitDepth;
  union {
    DWORD dwAlphaDestConst;
    LPDIRECTDRAWSURFACE7 lpDDSAlphaDest;
  };
  DWORD dwAlphaSrcConstBitDepth;
  union {
    DWORD dwAlphaSrcConst;
    LPDIRECTDRAWSURFACE7 lpDDSAlphaSrc;
  };
  union {
    DWORD dwFillColor;
    DWORD dwFillDepth;
    DWORD dwFillPixel;
    LPDIRECTDRAWSURFACE7 lpDDSPattern;
  };
  DDCOLORKEY ddckDestColorkey;
  DDCOLORKEY ddckSrcColorkey;
};
typedef DDBLTFX* LPDDBLTFX;

// The records have the platform's sizes: those of its 32-bit layout in a 32-bit build.
static_assert(sizeof(void*) != 4 || (sizeof(DDSURFACEDESC2) == 124 && sizeof(DDBLTFX) == 100),
              "32-bit record sizes");
// Each check passes trivially for the other pointer size, so both can stand in every build and
// only the matching one tests anything.
static_assert(sizeof(void*) != 8 || (sizeof(DDSURFACEDESC2) == 136 && sizeof(DDBLTFX) == 128),
              "64-bit record sizes");

extern const GUID IID_IDirectDraw7;

HRESULT WINAPI DirectDrawCreateEx(GUID* driver, LPVOID* device, REFIID iid, IUnknown* outer);

// Made only by the device; the layer's own objects stand behind the interfaces, so game code
// sees their calls and nothing of their state.
struct IDirectDrawPalette {
  HRESULT GetEntries(DWORD flags, DWORD base, DWORD count, LPPALETTEENTRY entries);
  HRESULT SetEntries(DWORD flags, DWORD start, DWORD count, LPPALETTEENTRY entries);
  ULONG AddRef();
  ULONG Release();

 protected:
  // The protected constructor and destructor keep game code from making or deleting an object
  // directly; it can only count references. The destructor is not virtual, so deletion has to go
  // through the derived DdrawPalette type.
  IDirectDrawPalette() = default;
  ~IDirectDrawPalette() = default;
};

struct IDirectDrawSurface7 {
  HRESULT GetAttachedSurface(LPDDSCAPS2 caps, LPDIRECTDRAWSURFACE7* surface);
  HRESULT GetSurfaceDesc(LPDDSURFACEDESC2 desc);
  HRESULT Lock(LPRECT rect, LPDDSURFACEDESC2 desc, DWORD flags, HANDLE event);
  HRESULT Unlock(LPRECT rect);
  HRESULT IsLost();
  HRESULT Restore();
  HRESULT SetColorKey(DWORD flags, LPDDCOLORKEY key);
  HRESULT GetColorKey(DWORD flags, LPDDCOLORKEY key);
  HRESULT Blt(LPRECT destRect, LPDIRECTDRAWSURFACE7 source, LPRECT sourceRect, DWORD flags, LPDDBLTFX fx);
  HRESULT BltFast(DWORD x, DWORD y, LPDIRECTDRAWSURFACE7 source, LPRECT sourceRect, DWORD flags);
  HRESULT GetDC(HDC* dc);
  HRESULT ReleaseDC(HDC dc);
  HRESULT SetPalette(LPDIRECTDRAWPALETTE palette);
  ULONG AddRef();
  ULONG Release();

 protected:
  IDirectDrawSurface7() = default;
  ~IDirectDrawSurface7() = default;
};

// Made only by DirectDrawCreateEx.
struct IDirectDraw7 {
  // Comes before SetDisplayMode, which depends on the flags stored here.
  HRESULT SetCooperativeLevel(HWND window, DWORD flags);
  HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD refreshRate, DWORD flags);
  HRESULT RestoreDisplayMode();
  // The primary takes its size from the current mode, so the mode has to be set first.
  HRESULT CreateSurface(LPDDSURFACEDESC2 desc, LPDIRECTDRAWSURFACE7* surface, IUnknown* outer);
  HRESULT CreatePalette(DWORD flags, LPPALETTEENTRY entries, LPDIRECTDRAWPALETTE* palette, IUnknown* outer);
  ULONG AddRef();
  ULONG Release();

 protected:
  IDirectDraw7() = default;
  ~IDirectDraw7() = default;
};
