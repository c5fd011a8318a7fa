#include "platform/sdl/movie/format_packets.h"

#include "platform/sdl/movie/program_stream.h"

namespace sdl_kit {

std::unique_ptr<FormatPackets> FormatPackets::Open(kit_internal::FileDescriptor file,
                                                   const std::string& path) {
  std::unique_ptr<FormatPackets> packets(new FormatPackets());
  packets->input_ = MovieFileInput::Open(std::move(file));
  if (!packets->input_) return nullptr;
  // A program stream the kit's own reader did not take is still read as one at once: that
  // spares probing every format FFmpeg knows. Anything else is probed; the MPEG reader is not
  // asked first, as it takes almost any bytes.
  const AVInputFormat* format =
      packets->input_->StartsWith(kPackStartCode) ? Av().av_find_input_format("mpeg") : nullptr;
  AVFormatContext* raw = Av().avformat_alloc_context();
  if (raw == nullptr) return nullptr;
  raw->pb = packets->input_->Context();
  // On failure this frees raw (but not the input, which this object owns).
  if (Av().avformat_open_input(&raw, path.c_str(), format, nullptr) < 0) return nullptr;
  packets->format_.reset(raw);
  if (Av().avformat_find_stream_info(raw, nullptr) < 0) return nullptr;

  packets->videoIndex_ = Av().av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  packets->audioIndex_ =
      Av().av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, packets->videoIndex_, nullptr, 0);
  for (unsigned i = 0; i < raw->nb_streams; ++i) {
    const int index = static_cast<int>(i);
    if (index != packets->videoIndex_ && index != packets->audioIndex_) {
      raw->streams[i]->discard = AVDISCARD_ALL;
    }
  }
  if (packets->videoIndex_ >= 0) packets->video_ = packets->Describe(packets->videoIndex_);
  if (packets->audioIndex_ >= 0) packets->audio_ = packets->Describe(packets->audioIndex_);
  return packets;
}

MovieStream FormatPackets::Describe(int index) const {
  AVStream* stream = format_->streams[index];
  MovieStream described;
  described.codec = stream->codecpar->codec_id;
  described.parameters = stream->codecpar;
  described.width = stream->codecpar->width;
  described.height = stream->codecpar->height;
  described.timeBase = stream->time_base;
  described.startTime = stream->start_time;
  if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
    described.frameRate = Av().av_guess_frame_rate(format_.get(), stream, nullptr);
  }
  return described;
}

bool FormatPackets::Read(AVPacket& packet, Kind& kind) {
  while (Av().av_read_frame(format_.get(), &packet) >= 0) {
    if (packet.stream_index == videoIndex_) {
      kind = Kind::Video;
      return true;
    }
    if (packet.stream_index == audioIndex_) {
      kind = Kind::Audio;
      return true;
    }
    Av().av_packet_unref(&packet);
  }
  return false;
}

}  // namespace sdl_kit
