# `cmake --install`: the public headers below include/vornel/, the library, the CMake package
# (find_package(vornel CONFIG), target vornel::vornel) and the pkg-config file vornel.pc.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VORNEL_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/vornel)
set(VORNEL_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/vornel)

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
vornel_install_headers(${PROJECT_SOURCE_DIR}/platform/services ${PLATFORM_SERVICE_HEADERS})
vornel_install_headers(${PROJECT_SOURCE_DIR}/platform/kernels ${PLATFORM_KERNEL_HEADERS})
install(FILES ${VORNEL_INCLUDE_DIR}/version.h DESTINATION ${VORNEL_INSTALL_INCLUDEDIR})

install(EXPORT vornelTargets NAMESPACE vornel:: DESTINATION ${VORNEL_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/vornelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/vornelConfig.cmake INSTALL_DESTINATION ${VORNEL_INSTALL_CMAKEDIR})
# Before 1.0 a new minor version may change what games call.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vornelConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vornelConfig.cmake ${PROJECT_BINARY_DIR}/vornelConfigVersion.cmake
  DESTINATION ${VORNEL_INSTALL_CMAKEDIR})

# The pkg-config file finds the prefix from its own place, so `cmake --install --prefix`
# anywhere gives a working file.
if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR})
  set(VORNEL_PC_PREFIX ${CMAKE_INSTALL_PREFIX})
else()
  file(RELATIVE_PATH VORNEL_PC_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  string(REGEX REPLACE "/$" "" VORNEL_PC_PREFIX ${VORNEL_PC_PREFIX})
  set(VORNEL_PC_PREFIX "\${pcfiledir}/${VORNEL_PC_PREFIX}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/vornel.pc.in ${PROJECT_BINARY_DIR}/vornel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vornel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The replay check (bin/vornel-replay-check), for games that keep recordings as tests. Replays
# run on our own layer only: the Windows and browser packages go without it.
if(NOT WIN32 AND NOT EMSCRIPTEN)
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/script/vornel-replay-check DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
