// The user's folders, from the host's data folder.
#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include <string>

#include "host/host_files.h"
#include "win32/kernel.h"
#include "win32/shell.h"

namespace {

bool IsFolder(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// Each missing folder of the path, from the top.
bool MakeFolders(const std::string& path) {
  for (size_t at = 1; at <= path.size(); at++) {
    if (at < path.size() && path[at] != '/') continue;
    std::string part = path.substr(0, at);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return IsFolder(path.c_str());
}

}  // namespace

HRESULT SHGetFolderPathA(HWND, int folder, HANDLE, DWORD, LPSTR path) {
  if (path == NULL) return E_INVALIDARG;
  path[0] = '\0';
  if ((folder & ~CSIDL_FLAG_CREATE) != CSIDL_APPDATA) return E_FAIL;
  char found[MAX_PATH];
  if (!HostDataFolder(found, (int)sizeof found)) return E_FAIL;
  bool there = IsFolder(found);
  if (!there && (folder & CSIDL_FLAG_CREATE)) there = MakeFolders(found);
  if (!there) return E_FAIL;
  memcpy(path, found, strlen(found) + 1);
  return S_OK;
}

BOOL CreateDirectoryA(LPCSTR pathName, LPSECURITY_ATTRIBUTES) {
  if (pathName == NULL || pathName[0] == '\0') {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  std::string path(pathName);
  for (char& c : path)
    if (c == '\\') c = '/';
  if (mkdir(path.c_str(), 0755) == 0) return TRUE;
  SetLastError(errno == EEXIST ? ERROR_ALREADY_EXISTS : errno == ENOENT ? ERROR_PATH_NOT_FOUND : ERROR_ACCESS_DENIED);
  return FALSE;
}
