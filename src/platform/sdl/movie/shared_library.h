// Libraries opened while the game runs (FFmpeg's, for the movie): the system's own loader.
#pragma once

#include <string>

namespace sdl_kit {

// The file name of a library by its base name and major version: "libavcodec.so.59" on
// Linux, "avcodec-59.dll" on Windows.
std::string SharedLibraryName(const char* baseName, int majorVersion);

// Opens the library, binding its functions as they are first called and keeping its symbols
// to itself; nullptr when it cannot be loaded.
void* OpenSharedLibrary(const std::string& name);
void* FindSharedLibrarySymbol(void* library, const char* name);
void CloseSharedLibrary(void* library);

}  // namespace sdl_kit
