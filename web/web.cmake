# The browser build (preset web, in build-web/): the game and its services over the page's
# backend, compiled to WebAssembly. Each program is NAME.js, NAME.wasm and NAME.data in
# build-web/page/ beside index.html, which runs ?program=NAME (the demo by default).
set(WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(WEB_FONT_DIR /usr/share/fonts/truetype/liberation)

# Vector code where the kernels have it; the blocking main loop runs as it is under ASYNCIFY,
# which hands the thread to the browser in the backend's waits.
add_compile_options(-msimd128)
set(WEB_LINK_OPTIONS
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  "-sASYNCIFY_IMPORTS=['web_wait_frame','web_wait_input','web_message_box']"
  -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME -sENVIRONMENT=web
  --js-library ${PROJECT_SOURCE_DIR}/web/host_library.js --pre-js ${PROJECT_SOURCE_DIR}/web/run_main.js)

# A program of the page: its data (the pictures and the fonts) preloaded into the page's
# file system, the working directory its root.
function(add_web_program target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${WEB_PAGE_DIR})
  target_link_options(${target} PRIVATE ${WEB_LINK_OPTIONS}
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@/data"
    "SHELL:--preload-file ${WEB_FONT_DIR}/LiberationSans-Regular.ttf@/fonts/LiberationSans-Regular.ttf"
    "SHELL:--preload-file ${WEB_FONT_DIR}/LiberationSans-Bold.ttf@/fonts/LiberationSans-Bold.ttf"
    "SHELL:--preload-file ${WEB_FONT_DIR}/LiberationSans-Italic.ttf@/fonts/LiberationSans-Italic.ttf"
    "SHELL:--preload-file ${WEB_FONT_DIR}/LiberationSans-BoldItalic.ttf@/fonts/LiberationSans-BoldItalic.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${PROJECT_SOURCE_DIR}/web/host_library.js ${PROJECT_SOURCE_DIR}/web/run_main.js)
  add_dependencies(${target} web_page)
endfunction()

# The page itself.
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/web/page/index.html
          ${PROJECT_SOURCE_DIR}/web/page/page.css ${PROJECT_SOURCE_DIR}/web/page/page.js ${WEB_PAGE_DIR}
  DEPENDS ${PROJECT_SOURCE_DIR}/web/page/index.html ${PROJECT_SOURCE_DIR}/web/page/page.css
          ${PROJECT_SOURCE_DIR}/web/page/page.js)

add_web_program(game)
