# vornel_add_game(NAME SOURCES... [DATA folder] [ICON file.ico])
#
# Makes the game NAME from its sources for the platform being built, with all a player needs:
#   Linux    the program NAME, with DATA copied beside it as data/
#   Windows  NAME.exe, statically linked, with ICON (or the framework's icon) as icon 101, and
#            DATA beside it as data/
#   browser  the page in ${CMAKE_BINARY_DIR}/page/: index.html (which runs the first game of the
#            build), page.css, page.js, NAME.js, NAME.wasm and NAME.data, which preloads DATA as
#            data/ and the fonts the text is drawn with
# The game reads its files as data\NAME from its working directory, which on Linux and Windows is
# the program's folder when a player starts it from there (the archive's launcher does).
# Unless VORNEL_INSTALL_GAMES is OFF, the game is also installed in the layout of the player's
# archive that `include(CPack)` after this call makes (target package).
#
# The framework's files for games (icon, page, scripts, fonts) are in the folder held by the
# global property VORNEL_GAME_FILES_DIR: share/vornel/ of the installed package (set by
# vornelConfig.cmake), or its copy in the framework's own build tree.

function(vornel_add_game name)
  cmake_parse_arguments(PARSE_ARGV 1 game "" "DATA;ICON" "")
  set(sources ${game_UNPARSED_ARGUMENTS})
  if(NOT sources)
    message(FATAL_ERROR "vornel_add_game(${name}): no source files")
  endif()
  get_property(files GLOBAL PROPERTY VORNEL_GAME_FILES_DIR)
  if(NOT files)
    message(FATAL_ERROR "vornel_add_game: find_package(vornel CONFIG) first")
  endif()
  set(data "")
  if(game_DATA)
    get_filename_component(data "${game_DATA}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT IS_DIRECTORY "${data}")
      message(FATAL_ERROR "vornel_add_game(${name}): DATA ${game_DATA} is not a folder")
    endif()
  endif()
  set(install ON)
  if(DEFINED VORNEL_INSTALL_GAMES AND NOT VORNEL_INSTALL_GAMES)
    set(install OFF)
  endif()

  if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(icon "${files}/game.ico")
    if(game_ICON)
      get_filename_component(icon "${game_ICON}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      if(NOT EXISTS "${icon}")
        message(FATAL_ERROR "vornel_add_game(${name}): ICON ${game_ICON} does not exist")
      endif()
    endif()
    # Icon group 101, which the window class asks for, in the language of the framework's texts.
    set(rc "${CMAKE_CURRENT_BINARY_DIR}/${name}_icon.rc")
    file(CONFIGURE OUTPUT "${rc}" CONTENT [[
// The program's resources: its icon as icon group 101.
#include <windows.h>

LANGUAGE LANG_RUSSIAN, SUBLANG_DEFAULT
101 ICON "@icon@"
]] @ONLY)
    set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${icon}")
    add_executable(${name} WIN32 ${sources} "${rc}")
    target_link_libraries(${name} PRIVATE vornel::vornel)
    if(TARGET vornel_icon)
      add_dependencies(${name} vornel_icon)  # the framework's own build draws its icon
    endif()
    _vornel_copy_data(${name} "${data}")
    if(install)
      install(TARGETS ${name} RUNTIME DESTINATION .)
      if(data)
        install(DIRECTORY "${data}/" DESTINATION data)
      endif()
    endif()

  elseif(EMSCRIPTEN)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE vornel::vornel)
    vornel_add_page_program(${name} "${data}")
    if(install)
      get_property(page_files GLOBAL PROPERTY VORNEL_PAGE_FILES)
      get_property(page_dir GLOBAL PROPERTY VORNEL_PAGE_DIR)
      install(FILES ${page_files}
        "${page_dir}/${name}.js" "${page_dir}/${name}.wasm" "${page_dir}/${name}.data" DESTINATION .)
    endif()

  else()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE vornel::vornel)
    _vornel_copy_data(${name} "${data}")
    if(install)
      # The archive: the launcher NAME, which starts bin/NAME in the archive's folder, and data/.
      set(launcher "${CMAKE_CURRENT_BINARY_DIR}/${name}_launcher/${name}")
      file(CONFIGURE OUTPUT "${launcher}" CONTENT [[
#!/bin/sh
# Starts @name@ in its own folder, where it finds data/ and writes screen.bmp.
cd "$(dirname "$0")" || exit 1
exec ./bin/@name@ "$@"
]] @ONLY)
      install(TARGETS ${name} RUNTIME DESTINATION bin)
      install(PROGRAMS "${launcher}" DESTINATION .)
      if(data)
        install(DIRECTORY "${data}/" DESTINATION data)
      endif()
    endif()
  endif()
endfunction()

# The DATA folder copied beside the program as data/, on every build (it is small).
function(_vornel_copy_data name data)
  if(data)
    add_custom_target(${name}_data ALL
      COMMAND ${CMAKE_COMMAND} -E copy_directory "${data}" "$<TARGET_FILE_DIR:${name}>/data"
      COMMENT "Copying ${name}'s data")
    add_dependencies(${name} ${name}_data)
  endif()
endfunction()

# vornel_add_page_program(TARGET DATA): makes TARGET, an executable already linked with the
# framework and its layer, a program of the page: TARGET.js, .wasm and .data in the page's folder,
# with DATA (when not empty) and the fonts preloaded. The first program of a build is the one
# index.html runs; ?program=NAME runs another.
function(vornel_add_page_program target data)
  get_property(files GLOBAL PROPERTY VORNEL_GAME_FILES_DIR)
  get_property(page_dir GLOBAL PROPERTY VORNEL_PAGE_DIR)
  if(NOT page_dir)
    set(page_dir "${CMAKE_BINARY_DIR}/page")
    set_property(GLOBAL PROPERTY VORNEL_PAGE_DIR "${page_dir}")
  endif()
  if(NOT TARGET vornel_page)
    _vornel_make_page(${target} "${files}" "${page_dir}")
  endif()

  set(preload "")
  if(data)
    list(APPEND preload "SHELL:--preload-file \"${data}@/data\"")
    file(GLOB_RECURSE data_files CONFIGURE_DEPENDS "${data}/*")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${data_files})
  endif()
  file(GLOB fonts "${files}/fonts/*.ttf")
  foreach(font ${fonts})
    get_filename_component(font_name "${font}" NAME)
    list(APPEND preload "SHELL:--preload-file \"${font}@/fonts/${font_name}\"")
  endforeach()
  # The blocking main loop runs as it is under ASYNCIFY, which hands the thread to the browser
  # in the backend's waits.
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${page_dir}")
  target_link_options(${target} PRIVATE
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    "-sASYNCIFY_IMPORTS=['web_wait_frame','web_wait_input','web_sleep']"
    -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME -sENVIRONMENT=web -lidbfs.js
    "SHELL:--js-library \"${files}/js/host_library.js\"" "SHELL:--pre-js \"${files}/js/run_main.js\""
    ${preload})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${files}/js/host_library.js" "${files}/js/run_main.js")
  add_dependencies(${target} vornel_page)
endfunction()

# The page's own files, with index.html running PROGRAM unless ?program= names another.
function(_vornel_make_page program files page_dir)
  file(READ "${files}/page/index.html" html)
  string(REPLACE "<title>game</title>" "<title>${program}</title>" html "${html}")
  string(REPLACE "<body>" "<body data-program=\"${program}\">" html "${html}")
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/vornel_page/index.html" CONTENT "${html}")
  set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${files}/page/index.html")
  set(outputs "")
  foreach(file index.html page.css page.js)
    set(source "${files}/page/${file}")
    if(file STREQUAL "index.html")
      set(source "${CMAKE_BINARY_DIR}/vornel_page/index.html")
    endif()
    add_custom_command(OUTPUT "${page_dir}/${file}"
      COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${page_dir}/${file}"
      DEPENDS "${source}")
    list(APPEND outputs "${page_dir}/${file}")
  endforeach()
  add_custom_target(vornel_page ALL DEPENDS ${outputs})
  set_property(GLOBAL PROPERTY VORNEL_PAGE_FILES ${outputs})
endfunction()
