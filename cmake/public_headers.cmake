# The headers a game sees, laid out in the build tree exactly as they are installed: below
# ${VORNEL_INCLUDE_DIR}, each a link to its source, so that the demo and the examples built
# here see what a game built against the installed framework sees, and nothing more.
#
#   vornel_stage_headers(SOURCE_DIR header...)   headers named relative to SOURCE_DIR
set(VORNEL_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include/vornel)
file(REMOVE_RECURSE ${VORNEL_INCLUDE_DIR})  # staged afresh: no header stays that is no longer public

function(vornel_stage_headers source_dir)
  foreach(header ${ARGN})
    set(link ${VORNEL_INCLUDE_DIR}/${header})
    get_filename_component(folder ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${source_dir}/${header} ${link} SYMBOLIC)
  endforeach()
endfunction()

# The version, for game code that wants to check it.
file(CONFIGURE OUTPUT ${VORNEL_INCLUDE_DIR}/version.h CONTENT [[
// The framework's version (generated from the project's version).
#pragma once

#define VORNEL_VERSION_MAJOR @PROJECT_VERSION_MAJOR@
#define VORNEL_VERSION_MINOR @PROJECT_VERSION_MINOR@
#define VORNEL_VERSION_PATCH @PROJECT_VERSION_PATCH@
#define VORNEL_VERSION "@PROJECT_VERSION@"
]] @ONLY)
