// The page's data folder: /save, kept in the browser's storage for the page's address
// (mounted and filled from it before the program starts, written back as files close).
#include <string.h>

#include "host/host_files.h"

bool HostDataFolder(char* path, int size) {
  static const char Folder[] = "/save";
  if (path == NULL || size < (int)sizeof Folder) return false;
  memcpy(path, Folder, sizeof Folder);
  return true;
}
