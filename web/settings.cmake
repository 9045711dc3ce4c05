# The browser build's settings, before any target: vector code where the kernels have it
# (WebAssembly SIMD), the whole program optimised at link time (the frame's calls cross many
# files, and a call costs more in WebAssembly than natively), and FreeType for WebAssembly, built
# from Debian's source by web/freetype.sh (script/bootstrap --web runs it) into
# build-web/freetype/install.
add_compile_options(-msimd128 -flto)
add_link_options(-flto)

set(WEB_FREETYPE_DIR ${PROJECT_SOURCE_DIR}/build-web/freetype/install CACHE PATH
  "FreeType built for WebAssembly (web/freetype.sh)")
if(NOT EXISTS ${WEB_FREETYPE_DIR}/lib/libfreetype.a)
  message(FATAL_ERROR "No FreeType for WebAssembly in ${WEB_FREETYPE_DIR}: run script/bootstrap --web")
endif()
add_library(vornel::freetype STATIC IMPORTED)
set_target_properties(vornel::freetype PROPERTIES
  IMPORTED_LOCATION ${WEB_FREETYPE_DIR}/lib/libfreetype.a
  INTERFACE_INCLUDE_DIRECTORIES ${WEB_FREETYPE_DIR}/include/freetype2)
set(PLATFORM_FONT_LIBRARIES vornel::freetype)
set(PLATFORM_HOST_LIBRARIES vornel::freetype)
