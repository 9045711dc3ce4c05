# `cmake --install` (script/install runs it for each platform): the public headers below
# include/vornel/, the library, the CMake package (find_package(vornel CONFIG), target
# vornel::vornel, function vornel_add_game), the files games are made with (share/vornel/), the
# docs (share/doc/vornel/) and, on Linux, the pkg-config file vornel.pc.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VORNEL_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/vornel)
set(VORNEL_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/vornel)
set(VORNEL_INSTALL_FILESDIR ${CMAKE_INSTALL_DATADIR}/vornel)
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(VORNEL_PLATFORM windows)
elseif(EMSCRIPTEN)
  set(VORNEL_PLATFORM web)
else()
  set(VORNEL_PLATFORM linux)
endif()

install(TARGETS vornel EXPORT vornelTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${VORNEL_INSTALL_INCLUDEDIR})

# Headers keep their folders: app/app.h, video/video.h, win32/types.h, ...
function(vornel_install_headers source_dir)
  foreach(header ${ARGN})
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES ${source_dir}/${header} DESTINATION ${VORNEL_INSTALL_INCLUDEDIR}/${folder})
  endforeach()
endfunction()
vornel_install_headers(${PROJECT_SOURCE_DIR} ${FRAMEWORK_PUBLIC_HEADERS})
vornel_install_headers(${PROJECT_SOURCE_DIR}/platform platform.h)
if(NOT VORNEL_PLATFORM STREQUAL "windows")  # there the real platform's headers serve
  vornel_install_headers(${PROJECT_SOURCE_DIR}/platform/services ${PLATFORM_SERVICE_HEADERS})
endif()
install(FILES ${VORNEL_INCLUDE_DIR}/version.h DESTINATION ${VORNEL_INSTALL_INCLUDEDIR})

install(EXPORT vornelTargets NAMESPACE vornel:: DESTINATION ${VORNEL_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/vornelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/vornelConfig.cmake INSTALL_DESTINATION ${VORNEL_INSTALL_CMAKEDIR}
  PATH_VARS VORNEL_INSTALL_FILESDIR CMAKE_INSTALL_LIBDIR)
# Before 1.0 a new minor version may change what games call.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vornelConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vornelConfig.cmake ${PROJECT_BINARY_DIR}/vornelConfigVersion.cmake
  ${CMAKE_CURRENT_LIST_DIR}/vornel_add_game.cmake DESTINATION ${VORNEL_INSTALL_CMAKEDIR})

# The docs (docs/, whose README.md is their index), with the pictures of the demo and the examples.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The files games are made with, and the platform's own tools.
if(VORNEL_PLATFORM STREQUAL "windows")
  install(FILES ${VORNEL_GAME_FILES_DIR}/game.ico DESTINATION ${VORNEL_INSTALL_FILESDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/windows/toolchain-mingw64.cmake DESTINATION ${VORNEL_INSTALL_FILESDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/windows/toolchain.cmake DESTINATION ${VORNEL_INSTALL_FILESDIR})
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/windows/vornel-wine DESTINATION ${CMAKE_INSTALL_BINDIR})
elseif(VORNEL_PLATFORM STREQUAL "web")
  install(FILES ${PROJECT_SOURCE_DIR}/web/page/index.html ${PROJECT_SOURCE_DIR}/web/page/page.css
    ${PROJECT_SOURCE_DIR}/web/page/page.js DESTINATION ${VORNEL_INSTALL_FILESDIR}/page)
  install(FILES ${PROJECT_SOURCE_DIR}/web/host_library.js ${PROJECT_SOURCE_DIR}/web/run_main.js
    DESTINATION ${VORNEL_INSTALL_FILESDIR}/js)
  foreach(font ${VORNEL_FONTS})
    install(FILES ${VORNEL_FONT_SOURCE_DIR}/${font} DESTINATION ${VORNEL_INSTALL_FILESDIR}/fonts)
  endforeach()
  # FreeType for WebAssembly, which the library's text needs; the toolchain for games.
  install(FILES ${WEB_FREETYPE_DIR}/lib/libfreetype.a DESTINATION ${CMAKE_INSTALL_LIBDIR} RENAME libvornel_freetype.a)
  configure_file(${PROJECT_SOURCE_DIR}/web/toolchain.cmake.in ${PROJECT_BINARY_DIR}/toolchain.cmake @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/toolchain.cmake DESTINATION ${VORNEL_INSTALL_FILESDIR})
else()
  # The pkg-config file names the prefix it is installed into, written at install time (so
  # `cmake --install --prefix` anywhere gives a working file, and a link to the file works as
  # well); spaces in it are escaped as pkg-config reads them.
  install(CODE "
    string(REPLACE \" \" \"\\\\ \" VORNEL_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    set(CMAKE_INSTALL_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
    set(CMAKE_INSTALL_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
    set(PROJECT_VERSION \"${PROJECT_VERSION}\")
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/vornel.pc.in\" \"${PROJECT_BINARY_DIR}/pc/vornel.pc\" @ONLY)
    file(INSTALL \"${PROJECT_BINARY_DIR}/pc/vornel.pc\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig\")
  ")
endif()

# The replay check (bin/vornel-replay-check), for games that keep recordings as tests. Replays
# run on our own layer only: the Windows and browser packages go without it.
if(VORNEL_PLATFORM STREQUAL "linux")
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/script/vornel-replay-check DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
