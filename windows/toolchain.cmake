# The toolchain for games built against the framework installed for Windows: mingw-w64, with
# this package's prefix (two folders up from here) searched as a root, so that
# find_package(vornel CONFIG) finds it.
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw64.cmake)
get_filename_component(VORNEL_WINDOWS_PREFIX ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
list(APPEND CMAKE_FIND_ROOT_PATH ${VORNEL_WINDOWS_PREFIX})
list(APPEND CMAKE_SYSTEM_PREFIX_PATH /)
