/*
 * Opens FFmpeg's libraries in dependency order and fills one shared table of function pointers,
 * which callers reach through Av(). Opening is all or nothing: when a library or a function is
 * missing, what was opened is closed and the table is cleared.
 */
#include "platform/sdl/movie/ffmpeg_library.h"

#include <array>
#include <string>

#include "platform/sdl/kit_state.h"
#include "platform/sdl/movie/shared_library.h"

namespace sdl_kit {
namespace {

// In the order they depend on each other; closed the other way round.
enum Library { avutil, swresample, swscale, avcodec, kLibraries };
struct LibraryVersion {
  const char* name;
  int major;
};
constexpr std::array<LibraryVersion, kLibraries> kVersions = {
    {{"avutil", LIBAVUTIL_VERSION_MAJOR},
     {"swresample", LIBSWRESAMPLE_VERSION_MAJOR},
     {"swscale", LIBSWSCALE_VERSION_MAJOR},
     {"avcodec", LIBAVCODEC_VERSION_MAJOR}}};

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
// Each pointer takes its type from the FfmpegApi member of the same name. A miss does not stop the
// lookups; it only turns the result false.
#define VORN_FFMPEG_RESOLVE(library, name)                              \
  api.name = reinterpret_cast<decltype(api.name)>(                      \
      FindSharedLibrarySymbol(LoadedFfmpeg().handles[library], #name)); \
  all = all && api.name != nullptr;
  VORN_FFMPEG_FUNCTIONS(VORN_FFMPEG_RESOLVE)
#undef VORN_FFMPEG_RESOLVE
  return all;
}

}  // namespace

bool OpenFfmpeg() {
  Loaded& loaded = LoadedFfmpeg();
  // The last handle stands for all of them: it is opened after the others, and CloseFfmpeg nulls
  // it again if Resolve fails.
  if (loaded.handles[kLibraries - 1] != nullptr) return true;
  for (int i = 0; i < kLibraries; ++i) {
    loaded.handles[i] = OpenSharedLibrary(SharedLibraryName(kVersions[i].name, kVersions[i].major));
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
    if (LoadedFfmpeg().handles[i] != nullptr && kFfmpegUnloads)
      CloseSharedLibrary(LoadedFfmpeg().handles[i]);
    LoadedFfmpeg().handles[i] = nullptr;
  }
  // No pointer into an unloaded library may stay behind in the table.
  LoadedFfmpeg().api = FfmpegApi{};
}

}  // namespace sdl_kit
