/*
 * Makes the shell tests' window, moves a test into a scratch directory and back, and builds the
 * expected fatal-error text.
 */
#include "shell_fixture.h"

#include <stdlib.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

HWND MakeMainWindow() {
  HINSTANCE instance = (HINSTANCE)GetModuleHandleA(NULL);
  WNDCLASSA c = {};
  c.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  c.lpfnWndProc = WindowProc;
  c.hInstance = instance;
  c.lpszClassName = "game";
  RegisterClassA(&c);
  MainWindow = CreateWindowExA(0, "game", "game", WS_POPUP, 0, 0, 1024, 768, NULL, NULL, instance, NULL);
  ShowWindow(MainWindow, SW_SHOWNORMAL);
  return MainWindow;
}

namespace {
std::filesystem::path Entered, Left;
}  // namespace

std::string EnterTemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "shell-test-XXXXXX").string();
  // mkdtemp fills in the X's inside pattern itself, so dir is valid only while pattern lives.
  const char* dir = mkdtemp(pattern.data());
  if (dir == NULL) return "";
  std::error_code ignored;
  Left = std::filesystem::current_path(ignored);
  Entered = dir;
  if (chdir(dir) != 0) return "";
  return dir;
}

// Moves back before deleting, so the working directory is not the one removed. Clearing Entered
// makes a further call do nothing, as does a test that never entered one.
void LeaveTemporaryDirectory() {
  if (Entered.empty()) return;
  std::error_code ignored;
  std::filesystem::current_path(Left, ignored);
  std::filesystem::remove_all(Entered, ignored);
  Entered.clear();
}

bool FileExists(const char* name) {
  struct stat s;
  return stat(name, &s) == 0;
}

// The fixed part is 28 bytes, so a 227-byte step gives 255 in all.
std::string FatalMessage(const std::string& step) {
  // "Программа прервана\nОшибка в " in code page 1251.
  return std::string("\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xEF\xF0\xE5\xF0\xE2\xE0\xED\xE0\n"
                     "\xCE\xF8\xE8\xE1\xEA\xE0 \xE2 ") +
         step;
}
