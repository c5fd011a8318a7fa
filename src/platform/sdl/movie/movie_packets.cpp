/*
 * Opens the path as a regular file and moves the descriptor into the program stream reader; a
 * failure in either step comes back as null.
 */
#include "platform/sdl/movie/movie_packets.h"

#include "platform/common/regular_file.h"
#include "platform/sdl/movie/program_stream_packets.h"

namespace sdl_kit {

std::unique_ptr<MoviePackets> OpenMoviePackets(const std::string& path) {
  kit_internal::FileDescriptor file = kit_internal::OpenRegularFile(path.c_str());
  if (!file.IsOpen()) return nullptr;
  return ProgramStreamPackets::Open(std::move(file));
}

}  // namespace sdl_kit
