#include <windows.h>

#include "platform/sdl/movie/shared_library.h"

namespace sdl_kit {

std::string SharedLibraryName(const char* baseName, int majorVersion) {
  return std::string(baseName) + "-" + std::to_string(majorVersion) + ".dll";
}

void* OpenSharedLibrary(const std::string& name) {
  // From the executable's folder, where the game's DLLs are, then the system's: never the
  // working folder, where a DLL of the same name could have been put.
  return LoadLibraryExA(name.c_str(), nullptr,
                        LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

void* FindSharedLibrarySymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseSharedLibrary(void* library) {
  FreeLibrary(static_cast<HMODULE>(library));
}

}  // namespace sdl_kit
