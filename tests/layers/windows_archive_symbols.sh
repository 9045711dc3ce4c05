#!/usr/bin/env bash
# archive_symbols.py over the Windows build's archive (build-windows/libvornel.a), with the
# cross compiler that build uses and its nm. Usage: windows_archive_symbols.sh SOURCE_DIR.
# Exit status 77: mingw-w64 is not installed.
set -u
source_dir=$(cd "$1" && pwd)
command -v x86_64-w64-mingw32-g++ >/dev/null || { echo "SKIP: mingw-w64 is not installed"; exit 77; }
cd "$source_dir"
[ -f build-windows/CMakeCache.txt ] || cmake --preset windows >/dev/null || exit 1
cmake --build --preset windows --target vornel >/dev/null || { echo "FAIL: Windows build"; exit 1; }
cache() { sed -n "s/^$1:[A-Z]*=//p" build-windows/CMakeCache.txt; }
exec python3 tests/layers/archive_symbols.py build-windows/libvornel.a build-windows/include/vornel \
  "$(cache CMAKE_CXX_COMPILER)" nm="$(cache CMAKE_NM)"
