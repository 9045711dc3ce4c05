// The user's data folder as the desktop's conventions place it.
#include <stdlib.h>
#include <string.h>

#include "host/host_files.h"

namespace {

bool CopyInto(char* path, int size, const char* first, const char* second) {
  size_t a = strlen(first), b = strlen(second);
  if (a + b + 1 > (size_t)size) return false;
  memcpy(path, first, a);
  memcpy(path + a, second, b + 1);
  return true;
}

}  // namespace

// A relative XDG_DATA_HOME is to be ignored, as the desktop's rules say.
bool HostDataFolder(char* path, int size) {
  if (path == NULL || size <= 0) return false;
  const char* data = getenv("XDG_DATA_HOME");
  if (data != NULL && data[0] == '/') return CopyInto(path, size, data, "");
  const char* home = getenv("HOME");
  if (home == NULL || home[0] != '/') return false;
  return CopyInto(path, size, home, "/.local/share");
}
