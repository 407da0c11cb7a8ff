# The browser program: trackfire.js and trackfire.wasm, the data files packed
# beside them (trackfire.data), the hand-written page and its manifest. WebGL 2 and OpenAL
# are emscripten's own; nothing here downloads anything.

add_executable(trackfire app/main_web.cpp)
target_link_libraries(trackfire PRIVATE trackfire_app)
trackfire_warnings(trackfire)
set_target_properties(trackfire PROPERTIES SUFFIX .js)
target_link_options(trackfire PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS,ccall
  -lopenal
  --preload-file ${PROJECT_SOURCE_DIR}/data@/data)
file(GLOB_RECURSE PACKED_DATA CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
set_property(TARGET trackfire APPEND PROPERTY LINK_DEPENDS ${PACKED_DATA})

configure_file(${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_BINARY_DIR}/index.html COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/web/manifest.webmanifest ${PROJECT_BINARY_DIR}/manifest.webmanifest COPYONLY)
