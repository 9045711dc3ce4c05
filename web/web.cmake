# The browser build (preset web, in build-web/): the game and its services over the page's
# backend, compiled to WebAssembly. Each program is NAME.js, NAME.wasm and NAME.data in
# build-web/page/ beside index.html, which runs ?program=NAME (the demo by default).
set(WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(WEB_FONT_DIR /usr/share/fonts/truetype/liberation)

# The blocking main loop runs as it is under ASYNCIFY, which hands the thread to the browser in
# the backend's waits.
set(WEB_LINK_OPTIONS
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  "-sASYNCIFY_IMPORTS=['web_wait_frame','web_wait_input']"
  -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME -sENVIRONMENT=web
  --js-library ${PROJECT_SOURCE_DIR}/web/host_library.js --pre-js ${PROJECT_SOURCE_DIR}/web/run_main.js)

# A program of the page: its data folder (the demo's data/ unless another is given) as data/
# and the fonts preloaded into the page's file system, the working directory its root.
function(add_web_program target)
  set(data ${PROJECT_SOURCE_DIR}/data)
  if(ARGC GREATER 1)
    set(data ${ARGV1})
  endif()
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${WEB_PAGE_DIR})
  target_link_options(${target} PRIVATE ${WEB_LINK_OPTIONS}
    "SHELL:--preload-file ${data}@/data"
    "SHELL:--preload-file ${WEB_FONT_DIR}/LiberationSans-Regular.ttf@/fonts/LiberationSans-Regular.ttf"
    "SHELL:--preload-file ${WEB_FONT_DIR}/LiberationSans-Bold.ttf@/fonts/LiberationSans-Bold.ttf"
    "SHELL:--preload-file ${WEB_FONT_DIR}/LiberationSans-Italic.ttf@/fonts/LiberationSans-Italic.ttf"
    "SHELL:--preload-file ${WEB_FONT_DIR}/LiberationSans-BoldItalic.ttf@/fonts/LiberationSans-BoldItalic.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${PROJECT_SOURCE_DIR}/web/host_library.js ${PROJECT_SOURCE_DIR}/web/run_main.js)
  add_dependencies(${target} web_page)
endfunction()

# The page itself.
set(WEB_PAGE_FILES index.html page.css page.js)
set(WEB_PAGE_OUTPUTS "")
foreach(file ${WEB_PAGE_FILES})
  add_custom_command(OUTPUT ${WEB_PAGE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/page/${file} ${WEB_PAGE_DIR}/${file}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/page/${file})
  list(APPEND WEB_PAGE_OUTPUTS ${WEB_PAGE_DIR}/${file})
endforeach()
add_custom_target(web_page ALL DEPENDS ${WEB_PAGE_OUTPUTS})

add_web_program(game)

# The examples, each of examples/NAME/ with its own data/.
get_property(WEB_EXAMPLE_DIRS DIRECTORY ${PROJECT_SOURCE_DIR}/examples PROPERTY SUBDIRECTORIES)
foreach(dir ${WEB_EXAMPLE_DIRS})
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      add_web_program(${target} ${dir}/data)
    endif()
  endforeach()
endforeach()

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

enable_testing()

# Unit tests of the backend's parts that need no page and of the kernels' WebAssembly SIMD
# code, in WebAssembly under node, with GoogleTest built from Debian's source for it.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
file(GLOB WEB_UNIT_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/web/units/*.cpp)
add_executable(test_web_units ${WEB_UNIT_SOURCES})
target_link_libraries(test_web_units PRIVATE platform_backend platform_kernels platform_no_seam gtest gtest_main)
target_link_options(test_web_units PRIVATE -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH)
find_program(NODE node REQUIRED)
add_test(NAME web.units COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:test_web_units>)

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
