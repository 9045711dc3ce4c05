// The user's folders, from the host's data folder.
#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include <string>

#include "host/host_files.h"
#include "replay/replay.h"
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

HRESULT DataFolder(int folder, char* found) {
  if (!HostDataFolder(found, MAX_PATH)) return E_FAIL;
  bool there = IsFolder(found);
  if (!there && (folder & CSIDL_FLAG_CREATE)) there = MakeFolders(found);
  return there ? S_OK : E_FAIL;
}

}  // namespace

// The folder is the user's: a recording notes it (for the saved files below it), a replay
// gives a private one in its place.
HRESULT SHGetFolderPathA(HWND, int folder, HANDLE, DWORD, LPSTR path) {
  if (path == NULL) return E_INVALIDARG;
  path[0] = '\0';
  if ((folder & ~CSIDL_FLAG_CREATE) != CSIDL_APPDATA) return E_FAIL;
  char found[MAX_PATH];
  HRESULT hr;
  if (Replaying()) {
    hr = (HRESULT)TakeRecord(RECORD_DATA_FOLDER).v[0];
    if (hr != S_OK) return hr;
    const char* own = ReplayDataFolder();
    if (strlen(own) >= MAX_PATH) return E_FAIL;
    memcpy(path, own, strlen(own) + 1);
    return S_OK;
  }
  hr = DataFolder(folder, found);
  if (Recording()) {
    Record r;
    r.kind = RECORD_DATA_FOLDER;
    r.v[0] = hr;
    RecordValue(r);
    if (hr == S_OK) NoteDataFolderGiven(found);
  }
  if (hr != S_OK) return hr;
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
  NoteSavedFileOpened(path);  // below the application-data folder: whether it was there
  if (mkdir(path.c_str(), 0755) == 0) return TRUE;
  SetLastError(errno == EEXIST ? ERROR_ALREADY_EXISTS : errno == ENOENT ? ERROR_PATH_NOT_FOUND : ERROR_ACCESS_DENIED);
  return FALSE;
}
