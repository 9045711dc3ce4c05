// Shell services: the folders the system keeps for a user.
#pragma once

#include "win32/types.h"

#define MAX_PATH 260
#define CSIDL_APPDATA 0x001A      // the user's application data: see HostDataFolder
#define CSIDL_FLAG_CREATE 0x8000  // made when it is not there
#define SHGFP_TYPE_CURRENT 0

// The folder's path into path (MAX_PATH bytes), without a trailing separator. E_FAIL for a
// folder this layer does not know, or one that is not there (and could not be made).
HRESULT SHGetFolderPathA(HWND owner, int folder, HANDLE token, DWORD flags, LPSTR path);
