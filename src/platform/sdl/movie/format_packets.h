// Movies in any container libavformat knows, for a content author's ending movie that is not
// an MPEG program stream (or one the kit's own reader does not take).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/common/regular_file.h"
#include "platform/sdl/movie/ffmpeg_ptr.h"
#include "platform/sdl/movie/movie_file_input.h"
#include "platform/sdl/movie/movie_packets.h"

namespace sdl_kit {

class FormatPackets : public MoviePackets {
 public:
  // Reads file from its start; needs OpenFfmpegFormats. Null when libavformat cannot read it.
  // path names the file for libavformat's guess of its format.
  static std::unique_ptr<FormatPackets> Open(kit_internal::FileDescriptor file,
                                             const std::string& path);

  const MovieStream* Video() const override { return video_ ? &*video_ : nullptr; }
  const MovieStream* Audio() const override { return audio_ ? &*audio_ : nullptr; }
  bool Read(AVPacket& packet, Kind& kind) override;

 private:
  FormatPackets() = default;
  MovieStream Describe(int index) const;

  std::unique_ptr<MovieFileInput> input_;  // outlives format_, which reads through it
  FormatContextPtr format_;
  int videoIndex_ = -1;
  int audioIndex_ = -1;
  std::optional<MovieStream> video_;
  std::optional<MovieStream> audio_;
};

}  // namespace sdl_kit
