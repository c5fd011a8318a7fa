# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the posix-threads variant,
# whose C++ runtime has std::thread).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake [-DVORN_WINDOWS_DEPS_PREFIX=DIR] ...
# Libraries are found in DIR, the prefix scripts/build-windows-deps fills (by default the
# build it made last in $VORN_WINDOWS_DEPS, or else in the user's cache,
# ${XDG_CACHE_HOME:-~/.cache}/vorn-quiz/windows-deps), and in mingw-w64's own folder; never
# among the machine's Linux libraries.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT VORN_WINDOWS_DEPS_PREFIX)
  if(DEFINED ENV{VORN_WINDOWS_DEPS} AND NOT "$ENV{VORN_WINDOWS_DEPS}" STREQUAL "")
    set(_vorn_prefix "$ENV{VORN_WINDOWS_DEPS}/current/prefix")
  elseif(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(_vorn_prefix "$ENV{XDG_CACHE_HOME}/vorn-quiz/windows-deps/current/prefix")
  else()
    set(_vorn_prefix "$ENV{HOME}/.cache/vorn-quiz/windows-deps/current/prefix")
  endif()
  # Kept in the cache: a later re-run of CMake by the build sees no environment of the first.
  set(VORN_WINDOWS_DEPS_PREFIX "${_vorn_prefix}" CACHE PATH
      "Where scripts/build-windows-deps installed the Windows libraries")
  unset(_vorn_prefix)
endif()
# try_compile projects read this file again: hand them the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VORN_WINDOWS_DEPS_PREFIX)

set(CMAKE_FIND_ROOT_PATH "${VORN_WINDOWS_DEPS_PREFIX}" /usr/x86_64-w64-mingw32)
# Programs run on the build machine; everything linked in comes from the roots above.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config, if used at all, sees the prefix alone and never the machine's Linux libraries.
# It mangles paths with spaces or non-ASCII characters, though: prefer the CMake packages
# (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, and FFmpeg's, written by build-windows-deps).
set(ENV{PKG_CONFIG_LIBDIR} "${VORN_WINDOWS_DEPS_PREFIX}/lib/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

# Test programs run under Wine, in a prefix of the build folder's own, finding the
# dependencies' DLLs where they were built. Tests are listed when CTest runs, not at build
# time, so the build never starts Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${CMAKE_CURRENT_LIST_DIR}/wine-run;${CMAKE_BINARY_DIR}/wine-prefix;${VORN_WINDOWS_DEPS_PREFIX}/bin")
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
