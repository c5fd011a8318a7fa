/*
 * Plays a program stream through FFmpeg's parsers. Open checks the start code, surveys a limited
 * stretch with a throwaway reader, rewinds, and prepares a cutter for each stream found. Read then
 * takes packets from reader_, copies one payload at a time into payload_ and has Cut carve whole
 * frames out of it, since packet borders need not be frame borders. The position in that payload
 * (cutting_, cutAt_, payloadSize_) lasts between calls, so one payload can give several frames
 * before the next packet is read.
 */
#include "platform/sdl/movie/program_stream_packets.h"

#include <algorithm>
#include <cstring>

#include "platform/common/system_file.h"

namespace sdl_kit {
namespace {

// How far into the file the streams must have shown what they are. The game's movie shows
// both in its first few kilobytes.
constexpr std::size_t kSurveyBytes = 2 << 20;
constexpr AVRational kNinetyKilohertz{1, 90000};

// Reads fd from where it stands, up to limit bytes in all.
ProgramStreamReader::Read FileReader(int fd, std::size_t limit) {
  // The lambda carries its own remaining allowance. Once that is used up it returns 0, which the
  // reader takes for the end of the file, and so the survey stops.
  return [fd, left = limit](std::span<std::uint8_t> out) mutable -> std::size_t {
    const std::size_t want = std::min(out.size(), left);
    if (want == 0) return 0;
    const std::int64_t got = kit_internal::ReadSome(fd, out.data(), want);
    if (got <= 0) return 0;  // a read error ends the movie as its end does
    left -= static_cast<std::size_t>(got);
    return static_cast<std::size_t>(got);
  };
}

bool Rewind(int fd) {
  return kit_internal::SeekToStart(fd);
}

AVCodecID AudioCodec(int layer) {
  return layer == 1 ? AV_CODEC_ID_MP1 : layer == 2 ? AV_CODEC_ID_MP2 : AV_CODEC_ID_MP3;
}

MovieStream Describe(const MpegVideoFound& video) {
  MovieStream stream;
  stream.codec = video.mpeg2 ? AV_CODEC_ID_MPEG2VIDEO : AV_CODEC_ID_MPEG1VIDEO;
  stream.width = video.width;
  stream.height = video.height;
  stream.timeBase = kNinetyKilohertz;
  stream.startTime = video.firstPts.value_or(AV_NOPTS_VALUE);
  const FrameRate rate = MpegFrameRate(video.frameRateCode);
  stream.frameRate = AVRational{rate.num, rate.den};
  return stream;
}

MovieStream Describe(const MpegAudioFound& audio) {
  MovieStream stream;
  stream.codec = AudioCodec(audio.layer);
  stream.timeBase = kNinetyKilohertz;
  stream.startTime = audio.firstPts.value_or(AV_NOPTS_VALUE);
  return stream;
}

}  // namespace

ProgramStreamPackets::ProgramStreamPackets(kit_internal::FileDescriptor file)
    : file_(std::move(file)), reader_(FileReader(file_.Get(), SIZE_MAX)) {}

ProgramStreamPackets::~ProgramStreamPackets() = default;

std::unique_ptr<ProgramStreamPackets> ProgramStreamPackets::Open(
    kit_internal::FileDescriptor file) {
  std::uint8_t start[4] = {};
  if (kit_internal::ReadAt(file.Get(), start, sizeof start, 0) != sizeof start ||
      !ProgramStreamReader::StartsLikeOne(start)) {
    return nullptr;
  }
  ProgramStreamReader surveyor(FileReader(file.Get(), kSurveyBytes));
  const ProgramStreamSurvey survey = SurveyProgramStream(surveyor);
  // The survey has moved the file's place, and playing must start again from the first packet or
  // the beginning would be lost.
  if (!Rewind(file.Get()) || !survey.ReadableByTheKit()) return nullptr;

  std::unique_ptr<ProgramStreamPackets> packets(new ProgramStreamPackets(std::move(file)));
  if (survey.video &&
      !StartCutter(packets->video_, survey.video->streamId, Describe(*survey.video))) {
    return nullptr;
  }
  if (survey.audio &&
      !StartCutter(packets->audio_, survey.audio->streamId, Describe(*survey.audio))) {
    return nullptr;
  }
  return packets;
}

bool ProgramStreamPackets::StartCutter(Cutter& cutter, std::uint8_t streamId,
                                       const MovieStream& stream) {
  cutter.streamId = streamId;
  cutter.stream = stream;
  // A parser that is set also marks the stream as present: Read ignores the packets of a cutter
  // without one.
  cutter.parser.reset(Av().av_parser_init(stream.codec));
  cutter.context.reset(Av().avcodec_alloc_context3(nullptr));
  if (!cutter.parser || !cutter.context) return false;
  // The context is not opened for decoding; it just tells the parser which codec it is cutting.
  cutter.context->codec_id = stream.codec;
  return true;
}

bool ProgramStreamPackets::Read(AVPacket& packet, Kind& kind) {
  for (;;) {
    if (cutting_ != nullptr) {
      kind = cutting_ == &video_ ? Kind::Video : Kind::Audio;
      if (Cut(*cutting_, packet)) return true;
      // No frame came, but bytes are left, so the parser is asked again before another packet
      // replaces them.
      if (cutAt_ < payloadSize_) continue;
      cutting_ = nullptr;
    }
    const std::optional<PesPacket> pes = reader_.Next();
    if (!pes) break;
    Cutter* cutter = video_.parser && pes->streamId == video_.streamId   ? &video_
                     : audio_.parser && pes->streamId == audio_.streamId ? &audio_
                                                                         : nullptr;
    if (cutter == nullptr || pes->payload.empty()) continue;
    payloadSize_ = pes->payload.size();
    // FFmpeg's parsers may read past the end of their input, so the copy is followed by zeroed
    // padding that the reader's own buffer does not offer.
    payload_.assign(payloadSize_ + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    std::memcpy(payload_.data(), pes->payload.data(), payloadSize_);
    cutAt_ = 0;
    pts_ = pes->pts.value_or(AV_NOPTS_VALUE);
    cutting_ = cutter;
  }
  // The end of the file: each parser gives up the frame it still holds.
  for (Cutter* cutter : {&video_, &audio_}) {
    if (!cutter->parser || cutter->flushed) continue;
    // Set before cutting, so each parser is flushed once. If both still hold a frame, one call
    // returns the picture, the next the sound, and the one after that false.
    cutter->flushed = true;
    payloadSize_ = 0;
    cutAt_ = 0;
    kind = cutter == &video_ ? Kind::Video : Kind::Audio;
    if (Cut(*cutter, packet)) return true;
  }
  return false;
}

// Hands the parser the rest of the payload (none when flushing); true with a whole frame in
// packet.
bool ProgramStreamPackets::Cut(Cutter& cutter, AVPacket& packet) {
  std::uint8_t* frame = nullptr;
  int frameSize = 0;
  // Fits an int, as a payload is shorter than 64 KiB. If a frame ends after 500 of 2000 bytes,
  // cutAt_ becomes 500 and the next call passes the other 1500.
  const int left = static_cast<int>(payloadSize_ - cutAt_);
  const int used =
      Av().av_parser_parse2(cutter.parser.get(), cutter.context.get(), &frame, &frameSize,
                            payload_.data() + cutAt_, left, pts_, AV_NOPTS_VALUE, 0);
  // A parser that neither takes bytes nor gives a frame would be asked again for ever.
  cutAt_ = used > 0 || frameSize > 0 ? cutAt_ + static_cast<std::size_t>(std::clamp(used, 0, left))
                                     : payloadSize_;
  if (frameSize <= 0 || Av().av_new_packet(&packet, frameSize) < 0) return false;
  // The parser's frame may lie in its own memory or in payload_, both reused later, so the packet
  // gets its own copy.
  std::memcpy(packet.data, frame, static_cast<std::size_t>(frameSize));
  packet.pts = cutter.parser->pts;
  packet.dts = cutter.parser->dts;
  return true;
}

}  // namespace sdl_kit
