# The Windows build: the system's own folders against the real platform's headers and import
# libraries. Our platform layer and the tests are left out; the result is game.exe, statically
# linked, with icon 101 from the resource script.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
  app/*.cpp scene/*.cpp video/*.cpp input/*.cpp sound/*.cpp)
# The loader calls WinMain from the runtime library, which the linker reads after ours: the
# entry goes into the program itself.
list(FILTER GAME_SOURCES EXCLUDE REGEX "/app/main\\.cpp$|/app/win_main\\.cpp$")
add_library(gamecore STATIC ${GAME_SOURCES})
target_include_directories(gamecore PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform)
target_link_libraries(gamecore PUBLIC ddraw dxguid dsound dinput gdi32 winmm)
target_link_options(gamecore INTERFACE -static -mwindows)

# The icon file is drawn from the picture our layer's LoadIconA(101) shows, by a small program
# built for this machine.
set(ICON_PICTURE_DIR ${CMAKE_SOURCE_DIR}/platform/services/win32)
find_program(HOST_CXX NAMES c++ g++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(ICON_FILE ${CMAKE_BINARY_DIR}/game.ico)
add_custom_command(OUTPUT ${ICON_FILE}
  COMMAND ${HOST_CXX} -std=c++17 -Wall -Wextra -I${ICON_PICTURE_DIR}
          -o ${CMAKE_BINARY_DIR}/make_icon ${CMAKE_SOURCE_DIR}/windows/make_icon.cpp
  COMMAND ${CMAKE_BINARY_DIR}/make_icon ${ICON_FILE}
  DEPENDS ${CMAKE_SOURCE_DIR}/windows/make_icon.cpp ${ICON_PICTURE_DIR}/icon_picture.h
  COMMENT "Drawing icon 101")
add_custom_target(game_icon DEPENDS ${ICON_FILE})
set_source_files_properties(${CMAKE_SOURCE_DIR}/windows/game.rc PROPERTIES OBJECT_DEPENDS ${ICON_FILE})

# The bitmaps the scene loads, beside the programs.
add_custom_target(game_data ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data)

add_executable(game WIN32 app/win_main.cpp windows/game.rc)
target_include_directories(game PRIVATE ${CMAKE_BINARY_DIR})  # game.ico
target_link_libraries(game PRIVATE gamecore)
add_dependencies(game game_icon game_data)

add_subdirectory(conformance)
