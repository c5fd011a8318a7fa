#include "platform/sdl/movie/ffmpeg_library.h"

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
};

Loaded& LoadedFfmpeg() {
  return KitState<Loaded>();
}

// Resolves the functions of the libraries that are open; false when one is missing.
bool Resolve(FfmpegApi& api) {
  bool all = true;
#define VORN_FFMPEG_RESOLVE(library, name)                                 \
  if (void* handle = LoadedFfmpeg().handles[library]; handle != nullptr) { \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(handle, #name)); \
    all = all && api.name != nullptr;                                      \
  }
  VORN_FFMPEG_FUNCTIONS(VORN_FFMPEG_RESOLVE)
#undef VORN_FFMPEG_RESOLVE
  return all;
}

// Opens the libraries up to and including last, those not open yet.
bool OpenUpTo(Library last) {
  Loaded& loaded = LoadedFfmpeg();
  if (loaded.handles[last] != nullptr) return true;
  for (int i = 0; i <= last; ++i) {
    if (loaded.handles[i] != nullptr) continue;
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

}  // namespace

bool OpenFfmpeg() {
  return OpenUpTo(avcodec);
}

bool OpenFfmpegFormats() {
  // libavformat brings GnuTLS for network streams, and GnuTLS sets itself up as it loads
  // (random generator, CPU features, system settings): a megabyte that a movie read from a
  // file never needs. FFmpeg initialises it itself before any secure connection.
  setenv("GNUTLS_NO_IMPLICIT_INIT", "1", 0);
  return OpenUpTo(avformat);
}

bool FfmpegFormatsOpen() {
  return LoadedFfmpeg().handles[avformat] != nullptr;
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
