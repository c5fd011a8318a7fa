#include <dlfcn.h>

#include "platform/sdl/movie/shared_library.h"

namespace sdl_kit {

std::string SharedLibraryName(const char* baseName, int majorVersion) {
  return "lib" + std::string(baseName) + ".so." + std::to_string(majorVersion);
}

void* OpenSharedLibrary(const std::string& name) {
  // Lazy binding: of the thousands of functions FFmpeg's libraries and theirs import, the
  // movie calls few; resolving them all up front costs time and memory.
  return dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
}

void* FindSharedLibrarySymbol(void* library, const char* name) {
  return dlsym(library, name);
}

void CloseSharedLibrary(void* library) {
  dlclose(library);
}

}  // namespace sdl_kit
