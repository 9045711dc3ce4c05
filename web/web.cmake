# The browser build (preset web, in build-web/): the game and its services over the page's
# backend, compiled to WebAssembly. The demo and the examples are made by vornel_add_game, as
# any game: each program is NAME.js, NAME.wasm and NAME.data in build-web/page/ beside
# index.html, which runs ?program=NAME (the demo, the build's first game, by default).
set(WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)

# A program of the page with the demo's data.
function(add_web_program target)
  vornel_add_page_program(${target} ${PROJECT_SOURCE_DIR}/data)
endfunction()

# Programs of their own entry over the framework and the layer, with the seam's no-op side:
# the conformance pictures, compared with the native build's by the tests, and the browser
# tests' own programs.
function(add_web_tool name source)
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE framework ${PLATFORM_LAYERS} platform_no_seam)
  add_web_program(${name})
endfunction()
add_web_tool(conformance ${PROJECT_SOURCE_DIR}/conformance/conformance.cpp)
target_link_libraries(conformance PRIVATE demo_scene)  # it draws the demo's frame
file(GLOB WEB_TEST_PROGRAMS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/web/programs/*.cpp)
foreach(source ${WEB_TEST_PROGRAMS})
  get_filename_component(name ${source} NAME_WE)
  add_web_tool(${name} ${source})
endforeach()

# A game of functions and a variable of the framework's internal names, linked with the
# archive a game links (tests/web/own_names_test.py).
add_executable(own_names ${PROJECT_SOURCE_DIR}/tests/e2e/own_names/own_names.cpp
  ${PROJECT_SOURCE_DIR}/tests/e2e/own_names/own_table.cpp)
target_link_libraries(own_names PRIVATE vornel)
vornel_add_page_program(own_names "")

enable_testing()

# Unit tests of the backend's parts that need no page and of the kernels' WebAssembly SIMD
# code, in WebAssembly under node, with GoogleTest built from Debian's source for it.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
file(GLOB WEB_UNIT_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/web/units/*.cpp)
# The resampler's tests run in WebAssembly too.
list(APPEND WEB_UNIT_SOURCES ${PROJECT_SOURCE_DIR}/tests/kernels/resampler_test.cpp)
add_executable(test_web_units ${WEB_UNIT_SOURCES})
target_link_libraries(test_web_units PRIVATE platform_backend platform_kernels platform_no_seam gtest gtest_main)
target_link_options(test_web_units PRIVATE -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH)
find_program(NODE node REQUIRED)
add_test(NAME web.units COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:test_web_units>)

# The archive a game links defines only names its installed headers declare, and the functions
# the page's JavaScript calls.
add_test(NAME web.archive_symbols COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/layers/archive_symbols.py
         $<TARGET_FILE:vornel> ${VORNEL_INCLUDE_DIR} ${CMAKE_CXX_COMPILER} nm=${VORNEL_ARCHIVE_NM}
         js=${PROJECT_SOURCE_DIR}/web/host_library.js)

# The browser tests: the page in headless Chromium, driven through its DevTools protocol.
# They exit 77 (skipped) without Chromium or python3-websocket.
file(GLOB WEB_BROWSER_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/web/*_test.py)
foreach(script ${WEB_BROWSER_TESTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME web.${name} COMMAND /usr/bin/python3 ${script} ${WEB_PAGE_DIR} ${PROJECT_SOURCE_DIR})
  set_tests_properties(web.${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240)
endforeach()

# The benchmark page's program (web/bench_page.py runs it; script/bench --web), with a seam
# side of its own whose clock ends the frame's busy wait at once.
add_executable(bench_page ${PROJECT_SOURCE_DIR}/web/bench/bench_page.cpp ${PROJECT_SOURCE_DIR}/web/bench/bench_seam.cpp)
target_include_directories(bench_page PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(bench_page PRIVATE demo_scene framework ${PLATFORM_LAYERS} platform_seam_points)
add_web_program(bench_page)
