#include "platform/sdl/movie/movie_packets.h"

#include "platform/common/regular_file.h"
#include "platform/sdl/movie/format_packets.h"
#include "platform/sdl/movie/program_stream_packets.h"

namespace sdl_kit {

std::unique_ptr<MoviePackets> OpenMoviePackets(const std::string& path) {
  kit_internal::FileDescriptor file = kit_internal::OpenRegularFile(path.c_str());
  if (!file.IsOpen()) return nullptr;
  if (std::unique_ptr<MoviePackets> own = ProgramStreamPackets::Open(file)) return own;
  if (!file.IsOpen() || !OpenFfmpegFormats()) return nullptr;  // taken, then failed
  return FormatPackets::Open(std::move(file), path);
}

}  // namespace sdl_kit
