# Cross-compiles for the browser (WebAssembly) with Debian's emscripten.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten-web.cmake [-DVORN_WEB_DEPS_PREFIX=DIR] ...
# Libraries are found in DIR, the prefix scripts/build-web-deps fills (by default the build
# it made last in $VORN_WEB_DEPS, or else in the user's cache,
# ${XDG_CACHE_HOME:-~/.cache}/vorn-quiz/web-deps), never among the machine's own libraries.
# DIR/lib/cmake/vorn-web-deps.cmake defines web::SDL2, web::SDL2_image, web::SDL2_mixer,
# web::SDL2_ttf, web::avcodec, web::swscale, web::swresample and web::avutil, each linked by
# its .a file: a bare -lSDL2_mixer would make emcc reach for a port it downloads.
# emscripten's own system libraries (libc, libc++, libGL, ...) live in VORN_WEB_EM_CACHE,
# beside DIR, built there by the same script: Debian's own cache is read-only and empty.

if(NOT VORN_WEB_DEPS_PREFIX)
  if(DEFINED ENV{VORN_WEB_DEPS} AND NOT "$ENV{VORN_WEB_DEPS}" STREQUAL "")
    set(_vorn_prefix "$ENV{VORN_WEB_DEPS}/current/prefix")
  elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(_vorn_prefix "$ENV{XDG_CACHE_HOME}/vorn-quiz/web-deps/current/prefix")
  else()
    set(_vorn_prefix "$ENV{HOME}/.cache/vorn-quiz/web-deps/current/prefix")
  endif()
  # Kept in the cache: a later re-run of CMake by the build sees no environment of the first.
  set(VORN_WEB_DEPS_PREFIX "${_vorn_prefix}" CACHE PATH
      "Where scripts/build-web-deps installed the browser's libraries")
  unset(_vorn_prefix)
endif()
if(NOT VORN_WEB_EM_CACHE)
  get_filename_component(_vorn_em_cache "${VORN_WEB_DEPS_PREFIX}/../em-cache" ABSOLUTE)
  set(VORN_WEB_EM_CACHE "${_vorn_em_cache}" CACHE PATH
      "emscripten's cache of system libraries that goes with VORN_WEB_DEPS_PREFIX")
  unset(_vorn_em_cache)
endif()
# try_compile projects read this file again: hand them the same folders.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VORN_WEB_DEPS_PREFIX VORN_WEB_EM_CACHE)

# emcc reads its cache folder from the environment. Debian's configuration freezes the cache
# (FROZEN_CACHE): unfrozen, a system library variant not built yet is built on first use.
# Its JavaScript optimiser needs Debian's Node.js modules (acorn) on NODE_PATH.
set(_vorn_em_env "EM_CACHE=${VORN_WEB_EM_CACHE}" "EM_FROZEN_CACHE=" "NODE_PATH=/usr/share/nodejs")
# emcc is a Python script run by the first python3 on PATH: Debian's own, without the cost
# of a version manager's shim on every compile.
if(EXISTS /usr/bin/python3)
  list(APPEND _vorn_em_env "EMSDK_PYTHON=/usr/bin/python3")
endif()
foreach(_vorn_setting IN LISTS _vorn_em_env)
  string(REGEX MATCH "^[^=]*" _vorn_name "${_vorn_setting}")
  string(LENGTH "${_vorn_name}=" _vorn_length)
  string(SUBSTRING "${_vorn_setting}" ${_vorn_length} -1 _vorn_value)
  set(ENV{${_vorn_name}} "${_vorn_value}") # for what CMake runs itself (em-config, checks)
endforeach()
# ... and for every compile and link the build runs, whatever environment it has.
foreach(_vorn_lang C CXX)
  set(CMAKE_${_vorn_lang}_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env ${_vorn_em_env})
  set(CMAKE_${_vorn_lang}_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env ${_vorn_em_env})
endforeach()
unset(_vorn_em_env)
unset(_vorn_setting)
unset(_vorn_name)
unset(_vorn_length)
unset(_vorn_value)
unset(_vorn_lang)

set(_vorn_emscripten_cmake /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS "${_vorn_emscripten_cmake}")
  message(FATAL_ERROR "Debian's emscripten is not installed (${_vorn_emscripten_cmake}): "
                      "run scripts/install-deps web")
endif()
include("${_vorn_emscripten_cmake}")
unset(_vorn_emscripten_cmake)

# The prefix comes before emscripten's own sysroot, whose lib/cmake/SDL2 stands for the
# downloadable port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${VORN_WEB_DEPS_PREFIX}")
list(APPEND CMAKE_MODULE_PATH "${VORN_WEB_DEPS_PREFIX}/lib/cmake")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config, if used at all, sees the prefix alone and never the machine's libraries.
set(ENV{PKG_CONFIG_LIBDIR} "${VORN_WEB_DEPS_PREFIX}/lib/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})
