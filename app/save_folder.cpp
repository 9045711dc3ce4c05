// The main window's title, which the game sets, and the game's own folder below the platform's
// application-data folder, named after that title.
#include <string.h>

#include "app/app.h"
#include "app/framework_entry.h"

namespace {

#ifdef _WIN32
const char Separator = '\\';
#else
const char Separator = '/';
#endif

char SavePath[MAX_PATH + 2] = "";

// A title as a folder's name: what every file system takes, never "." or "..".
void NameFromTitle(char* name, int size) {
  char title[64] = "";
  if (MainWindow == NULL || GetWindowTextA(MainWindow, title, (int)sizeof title) <= 0) strcpy(title, "game");
  int n = 0;
  for (const char* c = title; *c && n < size - 1; c++) {
    char k = *c;
    bool plain = (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9') || k == ' ' || k == '-' ||
                 k == '_' || (k == '.' && n > 0);
    name[n++] = plain ? k : '_';
  }
  name[n] = '\0';
}

}  // namespace

void SetGameTitle(const char* title) {
  if (MainWindow == NULL || title == NULL) return;
  SetWindowTextA(MainWindow, title);
}

// Made once: later calls give the same path, also if the title changes.
const char* SaveFolder() {
  if (SavePath[0] != '\0') return SavePath;
  char base[MAX_PATH];
  if (SHGetFolderPathA(NULL, CSIDL_APPDATA | CSIDL_FLAG_CREATE, NULL, SHGFP_TYPE_CURRENT, base) != S_OK) return "";
  char name[64];
  NameFromTitle(name, (int)sizeof name);
  char path[MAX_PATH + 2];
  size_t length = strlen(base);
  if (length + 1 + strlen(name) + 2 > sizeof path) return "";
  memcpy(path, base, length);
  path[length] = Separator;
  strcpy(path + length + 1, name);
  if (!CreateDirectoryA(path, NULL) && GetLastError() != ERROR_ALREADY_EXISTS) return "";
  length = strlen(path);
  path[length] = Separator;
  path[length + 1] = '\0';
  memcpy(SavePath, path, length + 2);
  return SavePath;
}

void StartSaveFolder() { SavePath[0] = '\0'; }
