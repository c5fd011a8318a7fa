// The game's movie format, an MPEG program stream of MPEG-1 or MPEG-2 video and MPEG audio,
// read without libavformat: ProgramStreamReader takes the packets apart and libavcodec's
// parsers cut their payloads into pictures and sound frames. libavformat would bring some
// thirty libraries of its own (network, encryption, disc formats) for a container this simple.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/common/regular_file.h"
#include "platform/sdl/movie/ffmpeg_ptr.h"
#include "platform/sdl/movie/movie_packets.h"
#include "platform/sdl/movie/program_stream.h"

namespace sdl_kit {

class ProgramStreamPackets : public MoviePackets {
 public:
  // Reads file from its start when it holds such a stream; null when it holds something else
  // (another container, DVD sound, H.264 pictures), which the kit does not play. Needs
  // OpenFfmpeg.
  static std::unique_ptr<ProgramStreamPackets> Open(kit_internal::FileDescriptor file);
  ~ProgramStreamPackets() override;

  const MovieStream* Video() const override { return video_.parser ? &video_.stream : nullptr; }
  const MovieStream* Audio() const override { return audio_.parser ? &audio_.stream : nullptr; }
  bool Read(AVPacket& packet, Kind& kind) override;

 private:
  struct ParserFree {
    void operator()(AVCodecParserContext* p) const { Av().av_parser_close(p); }
  };
  // One stream's parser and the payload it is cutting.
  struct Cutter {
    std::uint8_t streamId = 0;
    MovieStream stream;
    std::unique_ptr<AVCodecParserContext, ParserFree> parser;
    CodecContextPtr context;  // the parser's own, for what it notes of the stream
    bool flushed = false;
  };

  explicit ProgramStreamPackets(kit_internal::FileDescriptor file);
  static bool StartCutter(Cutter& cutter, std::uint8_t streamId, const MovieStream& stream);
  bool Cut(Cutter& cutter, AVPacket& packet);

  kit_internal::FileDescriptor file_;
  ProgramStreamReader reader_;
  Cutter video_;
  Cutter audio_;
  Cutter* cutting_ = nullptr;          // whose payload_ is being cut
  std::vector<std::uint8_t> payload_;  // with the zeroed padding the parsers read past the end
  std::size_t cutAt_ = 0;
  std::size_t payloadSize_ = 0;
  std::int64_t pts_ = AV_NOPTS_VALUE;
};

}  // namespace sdl_kit
