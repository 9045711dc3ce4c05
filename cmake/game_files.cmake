# The framework's files for games, which vornel_add_game uses: laid out in the build tree below
# share/vornel/ as they are installed, each a link to its source (or made here), so the demo and
# the examples are built from the same files as a game against the installed package.
#   Windows  game.ico (icon 101 when a game gives none), drawn at build time (target vornel_icon)
#   browser  page/ (index.html, page.css, page.js), js/ (the backend's JavaScript), fonts/
set(VORNEL_GAME_FILES_DIR ${PROJECT_BINARY_DIR}/share/vornel)
set(VORNEL_FONT_SOURCE_DIR /usr/share/fonts/truetype/liberation)
set(VORNEL_FONTS LiberationSans-Regular.ttf LiberationSans-Bold.ttf LiberationSans-Italic.ttf
  LiberationSans-BoldItalic.ttf)
file(MAKE_DIRECTORY ${VORNEL_GAME_FILES_DIR})

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  # The icon file is drawn from the picture our layer's LoadIconA(101) shows, by a small program
  # built for this machine.
  set(icon_picture_dir ${PROJECT_SOURCE_DIR}/platform/services/win32)
  find_program(HOST_CXX NAMES c++ g++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  add_custom_command(OUTPUT ${VORNEL_GAME_FILES_DIR}/game.ico
    COMMAND ${HOST_CXX} -std=c++17 -Wall -Wextra -I${icon_picture_dir}
            -o ${PROJECT_BINARY_DIR}/make_icon ${PROJECT_SOURCE_DIR}/windows/make_icon.cpp
    COMMAND ${PROJECT_BINARY_DIR}/make_icon ${VORNEL_GAME_FILES_DIR}/game.ico
    DEPENDS ${PROJECT_SOURCE_DIR}/windows/make_icon.cpp ${icon_picture_dir}/icon_picture.h
    COMMENT "Drawing icon 101")
  add_custom_target(vornel_icon ALL DEPENDS ${VORNEL_GAME_FILES_DIR}/game.ico)
elseif(EMSCRIPTEN)
  file(MAKE_DIRECTORY ${VORNEL_GAME_FILES_DIR}/page ${VORNEL_GAME_FILES_DIR}/js ${VORNEL_GAME_FILES_DIR}/fonts)
  foreach(file index.html page.css page.js)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/web/page/${file} ${VORNEL_GAME_FILES_DIR}/page/${file} SYMBOLIC)
  endforeach()
  foreach(file host_library.js run_main.js)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/web/${file} ${VORNEL_GAME_FILES_DIR}/js/${file} SYMBOLIC)
  endforeach()
  foreach(font ${VORNEL_FONTS})
    if(NOT EXISTS ${VORNEL_FONT_SOURCE_DIR}/${font})
      message(FATAL_ERROR "No ${VORNEL_FONT_SOURCE_DIR}/${font}: script/bootstrap installs fonts-liberation")
    endif()
    file(CREATE_LINK ${VORNEL_FONT_SOURCE_DIR}/${font} ${VORNEL_GAME_FILES_DIR}/fonts/${font} SYMBOLIC)
  endforeach()
endif()

set_property(GLOBAL PROPERTY VORNEL_GAME_FILES_DIR ${VORNEL_GAME_FILES_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/vornel_add_game.cmake)
# The framework's own games (the demo, the examples) are not installed with the framework.
set(VORNEL_INSTALL_GAMES OFF)
