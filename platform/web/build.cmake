# The browser build, configured by tools/web.sh with emscripten: the engine, the game, the headless
# runner and the page in one program, and the static site around it in ${CMAKE_BINARY_DIR}/site.
set(FERNHOLLOW_WEB_ASSETS "" CACHE PATH "The native build's packaged assets, put into the site")
set(FERNHOLLOW_WEB_ICONS "" CACHE PATH "The native build's icon folder (SIZE/fernhollow.png)")

# Header-only libraries from the system, without the rest of /usr/include (the browser has its own libc).
set(system_headers ${CMAKE_BINARY_DIR}/system)
file(MAKE_DIRECTORY ${system_headers})
foreach(dir fmt nlohmann stb)
  if(NOT EXISTS ${system_headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${system_headers}/${dir} SYMBOLIC)
  endif()
endforeach()
include_directories(SYSTEM ${system_headers} ${system_headers}/stb)

# -msimd128: the rasteriser's vector code becomes WebAssembly SIMD.
add_compile_options(-fexceptions -msimd128)
fernhollow_sources(WEB_PROGRAM_SOURCES engine core screens services games platform/headless platform/web)
# The rasteriser from the shared software folder; its picture and text codecs are the browser's own.
file(GLOB WEB_RASTER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/software/rasteriser.cpp
     ${CMAKE_SOURCE_DIR}/platform/software/row_blend*.cpp)
set(site ${CMAKE_BINARY_DIR}/site)
# The game registers itself with static initialisers, so its sources are linked directly, not archived.
add_executable(fernhollow ${WEB_PROGRAM_SOURCES} ${WEB_RASTER_SOURCES})
set_target_properties(fernhollow PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX ".js")
target_link_options(fernhollow PRIVATE
  -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sMODULARIZE=1 -sEXPORT_NAME=Fernhollow
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sEXPORTED_RUNTIME_METHODS=ccall,FS,UTF8ToString
  -sENVIRONMENT=web --preload-file ${FERNHOLLOW_WEB_ASSETS}@/assets)

set(page_files index.html page.js service-worker.js manifest.webmanifest)
foreach(file ${page_files})
  configure_file(${CMAKE_SOURCE_DIR}/platform/web/site/${file} ${site}/${file} COPYONLY)
endforeach()
foreach(size 256 512)
  if(EXISTS ${FERNHOLLOW_WEB_ICONS}/${size}/fernhollow.png)
    configure_file(${FERNHOLLOW_WEB_ICONS}/${size}/fernhollow.png ${site}/icon-${size}.png COPYONLY)
  endif()
endforeach()
