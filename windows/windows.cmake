# The Windows build: the framework against the real platform's headers and import libraries.
# Our platform layer and the tests are left out. The demo is game.exe, statically linked, with
# icon 101 (vornel_add_game); the examples are built beside it.
vornel_stage_headers(${PROJECT_SOURCE_DIR}/platform platform.h)

# The framework's sources are those of our platform's build (the top-level CMakeLists.txt);
# WinMain goes into vornel only.
list(FILTER FRAMEWORK_SOURCES EXCLUDE REGEX "/app/win_main\\.cpp$")
# The bitmap files read bitmaps by the same layout kernel as our layer's transfer.
add_library(framework_objects OBJECT ${FRAMEWORK_SOURCES} ${PROJECT_SOURCE_DIR}/platform/kernels/dib/bitmap_dib.cpp)
target_include_directories(framework_objects PUBLIC ${VORNEL_INCLUDE_DIR} PRIVATE ${FRAMEWORK_INCLUDE_DIR})
set(WINDOWS_SYSTEM_LIBRARIES ddraw dxguid dsound dinput gdi32 winmm shell32 shlwapi)

# The framework without WinMain, for programs with an entry of their own (conformance).
add_library(framework STATIC $<TARGET_OBJECTS:framework_objects>)
target_include_directories(framework PUBLIC ${VORNEL_INCLUDE_DIR})
target_link_libraries(framework PUBLIC ${WINDOWS_SYSTEM_LIBRARIES})
target_link_options(framework INTERFACE -static -mwindows)

# What a game links, as on our platform: the framework and WinMain. The runtime library, which
# the linker reads after ours, calls WinMain: -u WinMain takes it from the archive all the same.
add_library(vornel STATIC $<TARGET_OBJECTS:framework_objects> ${PROJECT_SOURCE_DIR}/app/win_main.cpp)
add_library(vornel::vornel ALIAS vornel)
target_include_directories(vornel PRIVATE ${FRAMEWORK_INCLUDE_DIR}
  PUBLIC $<BUILD_INTERFACE:${VORNEL_INCLUDE_DIR}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/vornel>)
target_compile_features(vornel PUBLIC cxx_std_17)
target_link_libraries(vornel PUBLIC ${WINDOWS_SYSTEM_LIBRARIES})
target_link_options(vornel INTERFACE -static -mwindows -Wl,-u,WinMain)
set_target_properties(vornel PROPERTIES VERSION ${PROJECT_VERSION})
# Its global symbols are the names the installed headers declare, as on our platform.
include(cmake/localize_internals.cmake)
vornel_localize_internals(vornel)
set_source_files_properties(${PROJECT_SOURCE_DIR}/app/win_main.cpp PROPERTIES
  OBJECT_DEPENDS "${PROJECT_SOURCE_DIR}/cmake/localize_internals.py;${PROJECT_SOURCE_DIR}/cmake/localize_internals.cmake")
include(cmake/install.cmake)

if(VORNEL_BUILD_EXAMPLES)
  vornel_add_game(game ${SCENE_SOURCES} DATA ${PROJECT_SOURCE_DIR}/data)
endif()

if(VORNEL_BUILD_TOOLS)
  # The demo's scene on the framework, for the conformance program.
  add_library(demo_scene OBJECT ${SCENE_SOURCES})
  target_link_libraries(demo_scene PUBLIC framework)
  add_subdirectory(conformance)
endif()

# The tests that run on both platforms, as Windows programs in tests/ (tests/on_both/), and
# the game of the framework's internal names (tests/e2e/own_names/).
if(VORNEL_TESTS)
  add_executable(own_names EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tests/e2e/own_names/own_names.cpp
    ${PROJECT_SOURCE_DIR}/tests/e2e/own_names/own_table.cpp)
  target_link_libraries(own_names PRIVATE vornel)
  include(ExternalProject)
  ExternalProject_Add(on_both_tests
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tests/on_both
    BINARY_DIR ${PROJECT_BINARY_DIR}/tests
    CMAKE_ARGS -G Ninja -DCMAKE_BUILD_TYPE=Release -DMINGW_THREADS=posix
               -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/windows/toolchain-mingw64.cmake
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
endif()
