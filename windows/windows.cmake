# The Windows build: the framework against the real platform's headers and import libraries.
# Our platform layer and the tests are left out. The demo is game.exe, statically linked, with
# icon 101 from the resource script; the examples are built beside it.
vornel_stage_headers(${PROJECT_SOURCE_DIR}/platform platform.h)

file(GLOB_RECURSE FRAMEWORK_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/video/*.cpp ${PROJECT_SOURCE_DIR}/input/*.cpp
  ${PROJECT_SOURCE_DIR}/sound/*.cpp)
# The loader calls WinMain from the runtime library, which the linker reads after ours: the
# entry goes into each program itself (the INTERFACE source of vornel below).
list(FILTER FRAMEWORK_SOURCES EXCLUDE REGEX "/app/main\\.cpp$|/app/win_main\\.cpp$")
# The bitmap files read bitmaps by the same layout kernel as our layer's transfer.
add_library(framework STATIC ${FRAMEWORK_SOURCES} ${PROJECT_SOURCE_DIR}/platform/kernels/dib/bitmap_dib.cpp)
target_include_directories(framework PUBLIC ${VORNEL_INCLUDE_DIR}
  PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform/kernels)
target_link_libraries(framework PUBLIC ddraw dxguid dsound dinput gdi32 winmm shell32 shlwapi)
target_link_options(framework INTERFACE -static -mwindows)

# What a game links, as on our platform: the framework and WinMain.
add_library(vornel INTERFACE)
add_library(vornel::vornel ALIAS vornel)
target_sources(vornel INTERFACE ${PROJECT_SOURCE_DIR}/app/win_main.cpp)
target_link_libraries(vornel INTERFACE framework)

# The demo's scene on the framework, for the conformance program.
add_library(gamecore STATIC ${SCENE_SOURCES})
target_include_directories(gamecore PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(gamecore PUBLIC framework)

# The icon file is drawn from the picture our layer's LoadIconA(101) shows, by a small program
# built for this machine.
set(ICON_PICTURE_DIR ${PROJECT_SOURCE_DIR}/platform/services/win32)
find_program(HOST_CXX NAMES c++ g++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(ICON_FILE ${PROJECT_BINARY_DIR}/game.ico)
add_custom_command(OUTPUT ${ICON_FILE}
  COMMAND ${HOST_CXX} -std=c++17 -Wall -Wextra -I${ICON_PICTURE_DIR}
          -o ${PROJECT_BINARY_DIR}/make_icon ${PROJECT_SOURCE_DIR}/windows/make_icon.cpp
  COMMAND ${PROJECT_BINARY_DIR}/make_icon ${ICON_FILE}
  DEPENDS ${PROJECT_SOURCE_DIR}/windows/make_icon.cpp ${ICON_PICTURE_DIR}/icon_picture.h
  COMMENT "Drawing icon 101")
add_custom_target(game_icon DEPENDS ${ICON_FILE})
set_source_files_properties(${PROJECT_SOURCE_DIR}/windows/game.rc PROPERTIES OBJECT_DEPENDS ${ICON_FILE})

# The bitmaps the scene loads, beside the programs.
add_custom_target(game_data ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data)

if(VORNEL_BUILD_EXAMPLES)
  add_executable(game ${SCENE_SOURCES} ${PROJECT_SOURCE_DIR}/windows/game.rc)
  target_include_directories(game PRIVATE ${PROJECT_BINARY_DIR})  # game.ico
  target_link_libraries(game PRIVATE vornel::vornel)
  add_dependencies(game game_icon game_data)
endif()

if(VORNEL_BUILD_TOOLS)
  add_subdirectory(conformance)
endif()

# The tests that run on both platforms, as Windows programs in tests/ (tests/on_both/).
if(VORNEL_TESTS)
  include(ExternalProject)
  ExternalProject_Add(on_both_tests
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tests/on_both
    BINARY_DIR ${PROJECT_BINARY_DIR}/tests
    CMAKE_ARGS -G Ninja -DCMAKE_BUILD_TYPE=Release -DMINGW_THREADS=posix
               -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/windows/toolchain-mingw64.cmake
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
endif()
