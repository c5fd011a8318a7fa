#include "platform/sdl/movie/ffmpeg_library.h"

#include <dlfcn.h>

#include <array>
#include <string>

#include "platform/sdl/kit_state.h"

namespace sdl_kit {
namespace {

#define VORN_TEXT(x) #x
#define VORN_SONAME(name, major) "lib" name ".so." VORN_TEXT(major)

// In the order they depend on each other; closed the other way round.
enum Library { avutil, swresample, swscale, avcodec, kLibraries };
constexpr std::array<const char*, kLibraries> kSonames = {
    VORN_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
    VORN_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
    VORN_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
    VORN_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR)};

struct Loaded {
  std::array<void*, kLibraries> handles{};
  FfmpegApi api;
};

Loaded& LoadedFfmpeg() {
  return KitState<Loaded>();
}

// Resolves the functions in the open libraries; false when one is missing.
bool Resolve(FfmpegApi& api) {
  bool all = true;
#define VORN_FFMPEG_RESOLVE(library, name)                                                        \
  api.name = reinterpret_cast<decltype(api.name)>(dlsym(LoadedFfmpeg().handles[library], #name)); \
  all = all && api.name != nullptr;
  VORN_FFMPEG_FUNCTIONS(VORN_FFMPEG_RESOLVE)
#undef VORN_FFMPEG_RESOLVE
  return all;
}

}  // namespace

bool OpenFfmpeg() {
  Loaded& loaded = LoadedFfmpeg();
  if (loaded.handles[kLibraries - 1] != nullptr) return true;
  for (int i = 0; i < kLibraries; ++i) {
    // Lazy binding: of the thousands of functions these libraries and theirs import, the
    // movie calls few; resolving them all up front costs time and memory.
    loaded.handles[i] = dlopen(kSonames[i], RTLD_LAZY | RTLD_LOCAL);
    if (loaded.handles[i] == nullptr) {
      CloseFfmpeg();
      return false;
    }
  }
  if (Resolve(loaded.api)) return true;
  CloseFfmpeg();
  return false;
}

const FfmpegApi& Av() {
  return LoadedFfmpeg().api;
}

void CloseFfmpeg() {
  for (int i = kLibraries - 1; i >= 0; --i) {
    if (LoadedFfmpeg().handles[i] != nullptr && kFfmpegUnloads) dlclose(LoadedFfmpeg().handles[i]);
    LoadedFfmpeg().handles[i] = nullptr;
  }
  LoadedFfmpeg().api = FfmpegApi{};
}

}  // namespace sdl_kit
