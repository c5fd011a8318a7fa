#include "platform/sdl/ffmpeg_library.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <array>
#include <string>

#include "platform/sdl/kit_state.h"

namespace sdl_kit {
namespace {

#define VORN_TEXT(x) #x
#define VORN_SONAME(name, major) "lib" name ".so." VORN_TEXT(major)

// In the order they depend on each other; closed the other way round.
enum Library { avutil, swresample, swscale, avcodec, avformat, kLibraries };
constexpr std::array<const char*, kLibraries> kSonames = {
    VORN_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
    VORN_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
    VORN_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
    VORN_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
    VORN_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR)};

struct Loaded {
  std::array<void*, kLibraries> handles{};
  FfmpegApi api;
  bool open = false;
};

Loaded& LoadedFfmpeg() {
  return KitState<Loaded>();
}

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
  if (LoadedFfmpeg().open) return true;
  // libavformat brings GnuTLS for network streams, and GnuTLS sets itself up as it loads
  // (random generator, CPU features, system settings): a megabyte that a movie read from a
  // file never needs. FFmpeg initialises it itself before any secure connection.
  setenv("GNUTLS_NO_IMPLICIT_INIT", "1", 0);
  for (int i = 0; i < kLibraries; ++i) {
    // Lazy binding: of the thousands of functions these libraries and theirs import, the
    // movie calls few; resolving them all up front costs time and memory.
    LoadedFfmpeg().handles[i] = dlopen(kSonames[i], RTLD_LAZY | RTLD_LOCAL);
    if (LoadedFfmpeg().handles[i] == nullptr) {
      CloseFfmpeg();
      return false;
    }
  }
  LoadedFfmpeg().open = Resolve(LoadedFfmpeg().api);
  if (!LoadedFfmpeg().open) CloseFfmpeg();
  return LoadedFfmpeg().open;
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
  LoadedFfmpeg().open = false;
}

}  // namespace sdl_kit
