/*
 * Turns movie packets into timed yuv420p pictures and a run of sound bytes. ReadPacket pulls the
 * packets in: sound is decoded, resampled and passed to the sink on the spot, while picture
 * packets wait in a queue for DecodePicture, which reads on when the queue runs dry. Picture and
 * sound time stamps both go through SecondsOf, so they share one origin. At the end of the input
 * the decoders are drained of what they still hold, and so is the resampler.
 */
#include "platform/sdl/movie/movie_decoder.h"

#include <algorithm>
#include <vector>

namespace sdl_kit {
namespace {

constexpr int kBytesPerSample = MixerFormat::kBytesPerSample;
// Sound that starts later than this after the pictures is taken to start with them; a
// damaged time stamp must not turn into minutes of silence.
constexpr double kMaxLeadSilence = 10.0;

// Null at any failure, which OpenDecoders takes as the movie not having that stream.
CodecContextPtr OpenDecoder(const MovieStream* stream) {
  if (stream == nullptr) return nullptr;
  const AVCodec* codec = Av().avcodec_find_decoder(stream->codec);
  if (codec == nullptr) return nullptr;
  CodecContextPtr context(Av().avcodec_alloc_context3(codec));
  if (!context) return nullptr;
  context->width = stream->width;
  context->height = stream->height;
  context->pkt_timebase = stream->timeBase;
  if (Av().avcodec_open2(context.get(), codec, nullptr) < 0) return nullptr;
  return context;
}

bool IsYuv420(int format) {
  return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

ResamplerPtr MakeResampler(const AVFrame& frame, MixerFormat out) {
  AVChannelLayout outLayout;
  Av().av_channel_layout_default(&outLayout, out.channels);
  AVChannelLayout inLayout;
  // A frame may give only its number of channels; the default layout for that number is then
  // assumed.
  if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    Av().av_channel_layout_default(&inLayout, frame.ch_layout.nb_channels);
  } else {
    Av().av_channel_layout_copy(&inLayout, &frame.ch_layout);
  }
  SwrContext* raw = nullptr;
  const int made = Av().swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_S16, out.rate,
                                            &inLayout, static_cast<AVSampleFormat>(frame.format),
                                            frame.sample_rate, 0, nullptr);
  Av().av_channel_layout_uninit(&inLayout);
  Av().av_channel_layout_uninit(&outLayout);
  ResamplerPtr resampler(raw);
  if (made < 0 || Av().swr_init(resampler.get()) < 0) return nullptr;
  return resampler;
}

}  // namespace

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::string& path, MixerFormat audioFormat,
                                                 AudioSink audioSink) {
  // Must come first: the packet reader and the decoders call FFmpeg through the table this fills.
  if (!OpenFfmpeg()) return nullptr;
  return Open(OpenMoviePackets(path), audioFormat, std::move(audioSink));
}

std::unique_ptr<MovieDecoder> MovieDecoder::Open(std::unique_ptr<MoviePackets> packets,
                                                 MixerFormat audioFormat, AudioSink audioSink) {
  if (!packets) return nullptr;
  std::unique_ptr<MovieDecoder> decoder(new MovieDecoder());
  decoder->packets_ = std::move(packets);
  decoder->audioSink_ = std::move(audioSink);
  if (!decoder->OpenDecoders(audioFormat)) return nullptr;
  decoder->decoded_.reset(Av().av_frame_alloc());
  decoder->packet_.reset(Av().av_packet_alloc());
  if (!decoder->decoded_ || !decoder->packet_) return nullptr;
  return decoder;
}

MovieDecoder::~MovieDecoder() = default;

bool MovieDecoder::OpenDecoders(MixerFormat audioFormat) {
  const MovieStream* video = packets_->Video();
  video_ = OpenDecoder(video);
  if (video_ && video_->width > 0 && video_->height > 0) {
    const AVRational rate = video->frameRate;
    // The duration is the rate inverted: 25/1 pictures a second give 0.04 s. Without a usable rate
    // the default of 1/30 s stays.
    if (rate.num > 0 && rate.den > 0) frameDuration_ = av_q2d(av_inv_q(rate));
  } else {
    video_.reset();
  }
  const MovieStream* audio = packets_->Audio();
  if (audioSink_ && audioFormat.rate > 0 && audioFormat.channels > 0) {
    audio_ = OpenDecoder(audio);
    audioFormat_ = audioFormat;
  }
  // One playable stream is enough, so a movie may be pictures only or sound only.
  if (!video_ && !audio_) return false;

  // Time is counted from the earliest stream start (MPEG files start at about 0.5 s).
  for (const auto& [decoder, stream] : {std::pair{&video_, video}, std::pair{&audio_, audio}}) {
    if (!*decoder || stream->startTime == AV_NOPTS_VALUE) continue;
    const double start = static_cast<double>(stream->startTime) * av_q2d(stream->timeBase);
    // With pictures starting at 0.5 s and sound at 0.6 s the origin is 0.5, so the sound keeps its
    // lead of 0.1 s.
    origin_ = originKnown_ ? std::min(origin_, start) : start;
    originKnown_ = true;
  }
  return true;
}

double MovieDecoder::AudioSeconds() const {
  const int bytesPerSecond = audioFormat_.BytesPerSecond();
  return bytesPerSecond > 0 ? static_cast<double>(audioBytes_) / bytesPerSecond : 0.0;
}

double MovieDecoder::SecondsOf(std::int64_t pts, AVRational timeBase) {
  const double seconds = static_cast<double>(pts) * av_q2d(timeBase);
  // No stream gave a start time, so the first time stamp converted, of either kind, becomes zero.
  if (!originKnown_) {
    origin_ = seconds;
    originKnown_ = true;
  }
  return seconds - origin_;
}

bool MovieDecoder::ReadPacket() {
  if (inputEnded_) return false;
  AVPacket* packet = packet_.get();
  MoviePackets::Kind kind{};
  if (!packets_->Read(*packet, kind)) {
    // Set before draining, and checked on entry, so the sound decoder is drained only once.
    inputEnded_ = true;
    DrainAudio();
    return false;
  }
  if (kind == MoviePackets::Kind::Video && video_) {
    PacketPtr kept(Av().av_packet_alloc());
    if (kept) {
      // Moves the data out without copying it and leaves packet_ blank, ready for the next read.
      Av().av_packet_move_ref(kept.get(), packet);
      videoPackets_.push_back(std::move(kept));
    }
  } else if (kind == MoviePackets::Kind::Audio && audio_) {
    // A damaged packet is skipped: the decoder carries on with the next one.
    if (Av().avcodec_send_packet(audio_.get(), packet) >= 0) {
      // Taking out every finished frame now leaves the decoder free to accept the next packet.
      ReceiveAudio();
    } else {
      ++damagedPackets_;
    }
  }
  Av().av_packet_unref(packet);
  return true;
}

bool MovieDecoder::DecodePicture() {
  if (!video_ || videoDrained_) return false;
  for (;;) {
    // Output is asked for before input is sent: EAGAIN means the decoder wants another packet, so
    // the send that follows has room.
    const int received = Av().avcodec_receive_frame(video_.get(), decoded_.get());
    if (received == 0) {
      FramePtr frame(Av().av_frame_alloc());
      if (frame) Av().av_frame_move_ref(frame.get(), decoded_.get());
      Av().av_frame_unref(decoded_.get());
      if (frame) KeepVideoFrame(std::move(frame));
      // True even if the picture was dropped because a frame could not be allocated or converted,
      // so Frames() has not always grown.
      return true;
    }
    if (received != AVERROR(EAGAIN) || videoFlushed_) break;  // drained, or broken
    if (!videoPackets_.empty()) {
      if (Av().avcodec_send_packet(video_.get(), videoPackets_.front().get()) < 0) {
        ++damagedPackets_;  // skipped
      }
      videoPackets_.pop_front();
    } else if (inputEnded_) {
      // A null packet tells the decoder that no more input comes. It is sent once; the following
      // passes collect the pictures held back until receiving fails.
      Av().avcodec_send_packet(video_.get(), nullptr);
      videoFlushed_ = true;
    } else {
      // This may bring sound or nothing of use; the loop simply tries again. At the end of the
      // file it sets inputEnded_, and the next pass flushes the decoder.
      ReadPacket();
    }
  }
  videoDrained_ = true;
  return false;
}

void MovieDecoder::DrainAudio() {
  // The decoder goes first, since its last frames still have to pass through the resampler before
  // that is flushed.
  if (audio_ && Av().avcodec_send_packet(audio_.get(), nullptr) >= 0) ReceiveAudio();
  if (resampler_) SendAudio(nullptr, 0);
}

void MovieDecoder::KeepVideoFrame(FramePtr frame) {
  const AVRational timeBase = packets_->Video()->timeBase;
  const std::int64_t pts = frame->best_effort_timestamp;
  // The last frame drained from MPEG-1 may have no time: it follows the one before.
  double time = pts != AV_NOPTS_VALUE ? SecondsOf(pts, timeBase) : lastFrameTime_ + frameDuration_;
  // Times never run backwards or below zero. After a picture at 2.00 s, one stamped 1.96 s is also
  // given 2.00; a first picture without a stamp comes to -1 + 1/30 and is raised to 0.
  time = std::max({time, lastFrameTime_, 0.0});
  lastFrameTime_ = time;

  // The scaler is released into sws_getCachedContext, which either reuses it or frees it and makes
  // another, so the old pointer must not keep ownership.
  if (!IsYuv420(frame->format)) {
    // Other pixel formats are converted; yuv420p goes to the texture as it is.
    scaler_.reset(Av().sws_getCachedContext(
        scaler_.release(), frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
        frame->width, frame->height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    FramePtr converted(Av().av_frame_alloc());
    if (!scaler_ || !converted) return;
    converted->format = AV_PIX_FMT_YUV420P;
    converted->width = frame->width;
    converted->height = frame->height;
    if (Av().av_frame_get_buffer(converted.get(), 0) < 0) return;
    Av().sws_scale(scaler_.get(), frame->data, frame->linesize, 0, frame->height, converted->data,
                   converted->linesize);
    frame = std::move(converted);
  }
  // Counted only here, so a picture whose conversion failed is left out. The time is stored beside
  // the frame, as a converted frame carries no time stamp.
  ++framesDecoded_;
  frames_.push_back(VideoFrame{std::move(frame), time});
}

void MovieDecoder::ReceiveAudio() {
  AVFrame* frame = decoded_.get();
  while (Av().avcodec_receive_frame(audio_.get(), frame) == 0) {
    // The first frame settles the lead and the resampler, whose input format is only known from a
    // decoded frame.
    if (!audioStarted_) {
      audioStarted_ = true;
      const std::int64_t pts = frame->best_effort_timestamp;
      const double lead = pts == AV_NOPTS_VALUE ? 0.0 : SecondsOf(pts, packets_->Audio()->timeBase);
      if (lead > 0.0 && lead < kMaxLeadSilence) {
        // Counted in whole sample frames so that the channels stay aligned: a lead of 0.5 s at
        // 44100 Hz is 22050 frames, or 88200 bytes in 16-bit stereo.
        const auto frames = static_cast<std::size_t>(lead * audioFormat_.rate);
        const std::vector<std::uint8_t> silence(
            frames * static_cast<std::size_t>(audioFormat_.channels) * kBytesPerSample, 0);
        audioSink_(silence);
        audioBytes_ += silence.size();
      }
      resampler_ = MakeResampler(*frame, audioFormat_);
    }
    if (resampler_) {
      SendAudio(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
    }
    Av().av_frame_unref(frame);
  }
}

// samples 0 with no planes flushes what the resampler holds back.
void MovieDecoder::SendAudio(const std::uint8_t** planes, int samples) {
  // An upper bound that includes samples held back from earlier calls; the buffer is cut to what
  // was really written before it goes to the sink.
  const int room = Av().swr_get_out_samples(resampler_.get(), samples);
  if (room <= 0) return;
  const std::size_t frameBytes = static_cast<std::size_t>(audioFormat_.channels) * kBytesPerSample;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(room) * frameBytes);
  std::uint8_t* outPlanes[] = {out.data()};
  const int got = Av().swr_convert(resampler_.get(), outPlanes, room, planes, samples);
  if (got <= 0) return;
  out.resize(static_cast<std::size_t>(got) * frameBytes);
  audioSink_(out);
  audioBytes_ += out.size();
}

}  // namespace sdl_kit
