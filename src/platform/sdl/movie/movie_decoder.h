// Decodes a movie file with FFmpeg: pictures as yuv420p frames with their times, sound
// converted to the mixer's format.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/sdl/movie/ffmpeg_ptr.h"
#include "platform/sdl/movie/movie_packets.h"
#include "platform/sdl/sound/audio_device.h"

namespace sdl_kit {

struct VideoFrame {
  FramePtr frame;     // yuv420p
  double time = 0.0;  // seconds from the start of the movie
};

class MovieDecoder {
 public:
  using AudioSink = std::function<void(std::span<const std::uint8_t>)>;

  // Opens path. With a sink, the sound track (if any) is decoded to `audioFormat` (signed
  // 16-bit interleaved) and handed to the sink, led by the silence before its first sample;
  // without one it is ignored. Null when the file cannot be opened or has nothing to play.
  static std::unique_ptr<MovieDecoder> Open(const std::string& path, MixerFormat audioFormat,
                                            AudioSink audioSink);
  // The same for packets already opened (after OpenFfmpeg), by the kit's reader or another.
  static std::unique_ptr<MovieDecoder> Open(std::unique_ptr<MoviePackets> packets,
                                            MixerFormat audioFormat, AudioSink audioSink);
  ~MovieDecoder();

  bool HasAudio() const { return audio_ != nullptr; }
  double FrameDuration() const { return frameDuration_; }

  // Reads the next packet of the file. Sound is decoded at once and handed to the sink;
  // pictures wait as packets until DecodePicture (files store sound well behind the
  // pictures it goes with, so keeping sound flowing means reading ahead). False at the end
  // of the file, where the sound decoder is drained.
  bool ReadPacket();
  // Decodes the next picture into Frames(), reading packets as needed and at the end
  // draining the decoder (MPEG-1 holds back its last picture). False when none is left.
  bool DecodePicture();
  // Everything has been decoded (Frames() may still hold pictures to show).
  bool Finished() const { return inputEnded_ && (!video_ || videoDrained_); }
  std::size_t QueuedPackets() const { return videoPackets_.size(); }

  // Decoded pictures waiting to be shown, in order.
  std::deque<VideoFrame>& Frames() { return frames_; }
  int FramesDecoded() const { return framesDecoded_; }
  // Packets a decoder refused (skipped, the movie plays on without them).
  int DamagedPackets() const { return damagedPackets_; }
  // Seconds of sound handed to the sink, leading silence included.
  double AudioSeconds() const;

 private:
  MovieDecoder() = default;
  bool OpenDecoders(MixerFormat audioFormat);
  void ReceiveAudio();
  void DrainAudio();
  void KeepVideoFrame(FramePtr frame);
  void SendAudio(const std::uint8_t** planes, int samples);
  double SecondsOf(std::int64_t pts, AVRational timeBase);

  std::unique_ptr<MoviePackets> packets_;
  CodecContextPtr video_;
  CodecContextPtr audio_;
  ResamplerPtr resampler_;
  ScalerPtr scaler_;
  FramePtr decoded_;
  PacketPtr packet_;
  AudioSink audioSink_;
  MixerFormat audioFormat_;

  double origin_ = 0.0;  // the earliest start time of the streams, in seconds
  bool originKnown_ = false;
  double frameDuration_ = 1.0 / 30.0;
  double lastFrameTime_ = -1.0;
  bool audioStarted_ = false;
  std::uint64_t audioBytes_ = 0;
  int framesDecoded_ = 0;
  int damagedPackets_ = 0;
  bool inputEnded_ = false;
  bool videoFlushed_ = false;
  bool videoDrained_ = false;
  std::deque<PacketPtr> videoPackets_;
  std::deque<VideoFrame> frames_;
};

}  // namespace sdl_kit
