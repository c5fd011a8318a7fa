// The browser loads no libraries while the game runs: FFmpeg's decoders are linked into the
// game, and a "library" is a name whose functions are looked up in a table of the linked ones.
#include <string>
#include <string_view>

#include "platform/sdl/movie/ffmpeg_library.h"
#include "platform/sdl/movie/shared_library.h"

namespace sdl_kit {
namespace {

struct LinkedFunction {
  std::string_view library;
  std::string_view name;
  void* address;
};

#define VORN_FFMPEG_LINKED(library, name) {#library, #name, reinterpret_cast<void*>(&::name)},
const LinkedFunction kLinked[] = {VORN_FFMPEG_FUNCTIONS(VORN_FFMPEG_LINKED)};
#undef VORN_FFMPEG_LINKED

}  // namespace

std::string SharedLibraryName(const char* baseName, int /*majorVersion*/) {
  return baseName;
}

// The handle is the library's first function in the table; nullptr for a library not linked.
void* OpenSharedLibrary(const std::string& name) {
  for (const LinkedFunction& function : kLinked) {
    if (function.library == name) return const_cast<LinkedFunction*>(&function);
  }
  return nullptr;
}

void* FindSharedLibrarySymbol(void* library, const char* name) {
  if (library == nullptr || name == nullptr) return nullptr;
  const std::string_view libraryName = static_cast<const LinkedFunction*>(library)->library;
  for (const LinkedFunction& function : kLinked) {
    if (function.library == libraryName && function.name == name) return function.address;
  }
  return nullptr;
}

void CloseSharedLibrary(void* /*library*/) {}

}  // namespace sdl_kit
