# vornel_localize_internals(TARGET): after each archiving, leaves the archive's global symbols to
# the names its installed headers declare (localize_internals.py), so that a game's function of
# an internal name neither clashes with the framework's nor replaces it. On each platform with
# its own tools: the cross binutils for Windows, for the browser (whose objects are LLVM bitcode)
# the LLVM that emscripten compiles with.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(VORNEL_CXXFILT NAMES c++filt REQUIRED)

function(vornel_localize_internals target)
  if(EMSCRIPTEN)
    foreach(key LLVM_ROOT LLVM_ADD_VERSION)
      execute_process(COMMAND em-config${EMCC_SUFFIX} ${key} OUTPUT_VARIABLE ${key}
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    set(suffix "")
    if(LLVM_ADD_VERSION)
      set(suffix -${LLVM_ADD_VERSION})
    endif()
    set(tools ar=${CMAKE_AR})
    foreach(tool llvm-link opt nm)
      set(program ${LLVM_ROOT}/${tool}${suffix})
      if(tool STREQUAL "nm")
        set(program ${LLVM_ROOT}/llvm-nm${suffix})
      endif()
      if(NOT EXISTS ${program})
        message(FATAL_ERROR "No ${program}: emscripten's LLVM tools are needed to make the archive's internals local")
      endif()
      list(APPEND tools ${tool}=${program})
    endforeach()
    set(VORNEL_ARCHIVE_NM ${LLVM_ROOT}/llvm-nm${suffix} PARENT_SCOPE)  # for the test of its symbols
  else()
    set(tools ld=${CMAKE_LINKER} nm=${CMAKE_NM} objcopy=${CMAKE_OBJCOPY} ar=${CMAKE_AR})
    set(VORNEL_ARCHIVE_NM ${CMAKE_NM} PARENT_SCOPE)
    # For the COMDAT sections' keys: ELF's groups, COFF's sections.
    if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
      list(APPEND tools objdump=${CMAKE_OBJDUMP})
    else()
      list(APPEND tools readelf=${CMAKE_READELF})
    endif()
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/localize_internals.py $<TARGET_FILE:${target}>
            ${VORNEL_INCLUDE_DIR} c++filt=${VORNEL_CXXFILT} ${tools}
    COMMENT "Leaving $<TARGET_FILE_NAME:${target}>'s global symbols to its public names")
endfunction()
