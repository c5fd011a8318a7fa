// Where the movie decoder gets its compressed pictures and sound: the game's MPEG program
// stream, read by the kit itself (program_stream_packets.h). The interface lets tests hand the
// decoder packets from another reader to compare with.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/movie/ffmpeg_library.h"

namespace sdl_kit {

// One stream the decoder is to decode.
struct MovieStream {
  AVCodecID codec = AV_CODEC_ID_NONE;
  int width = 0;
  int height = 0;
  AVRational timeBase{1, 90000};
  std::int64_t startTime = AV_NOPTS_VALUE;  // in timeBase
  AVRational frameRate{0, 1};               // pictures; 0 when unknown
};

class MoviePackets {
 public:
  enum class Kind { Video, Audio };

  virtual ~MoviePackets() = default;
  // Null when the file has no such stream.
  virtual const MovieStream* Video() const = 0;
  virtual const MovieStream* Audio() const = 0;
  // The next packet of one of the two streams, in file order; false at the end of the file
  // (or at a read error, which ends it the same way).
  virtual bool Read(AVPacket& packet, Kind& kind) = 0;
};

// The packets of the movie at path; null when it is no regular file or no program stream the
// kit's reader plays whole (then the movie does not play). Needs OpenFfmpeg.
std::unique_ptr<MoviePackets> OpenMoviePackets(const std::string& path);

}  // namespace sdl_kit
