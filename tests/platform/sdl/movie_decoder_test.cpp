// The kit reads the movie's MPEG program stream itself. libavformat, linked into this test
// program only, is the reference: both readers must give the decoder the same movie, the same
// pictures at the same times and the same sound.
#include "platform/sdl/movie/movie_decoder.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/movie/movie_packets.h"
#include "support/temp_work_dir.h"
#include "test_media.h"

namespace {

using sdl_kit::MovieDecoder;

// Both readers decode to this same format, which is what allows their sound to be compared byte
// for byte.
constexpr sdl_kit::MixerFormat kMixer{44100, 2, 1024};

// times[i] and pictures[i] describe the same picture. When the movie cannot be opened the lists
// stay empty and frameDuration stays 0, so a failed open shows up as a movie without pictures.
struct Decoded {
  std::vector<double> times;
  std::vector<std::uint64_t> pictures;  // a hash of each picture's luma
  std::vector<std::uint8_t> sound;
  double frameDuration = 0.0;
};

std::uint64_t LumaHash(const AVFrame& frame) {
  std::uint64_t hash = 1469598103934665603ull;
  // Rows are linesize bytes apart, which can be more than width because of padding. Only the width
  // bytes of the picture enter the hash, since padding may differ between two equal pictures. The
  // multiplication wraps around, as unsigned arithmetic does.
  for (int y = 0; y < frame.height; ++y) {
    const std::uint8_t* row = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
    for (int x = 0; x < frame.width; ++x) hash = (hash ^ row[x]) * 1099511628211ull;
  }
  return hash;
}

// Every picture and all the sound of the movie.
Decoded DecodeAll(
    const std::function<std::unique_ptr<MovieDecoder>(MovieDecoder::AudioSink)>& open) {
  Decoded decoded;
  // The sink writes into decoded through a reference, so decoded is declared before the decoder
  // and outlives it.
  std::unique_ptr<MovieDecoder> decoder = open([&decoded](std::span<const std::uint8_t> bytes) {
    decoded.sound.insert(decoded.sound.end(), bytes.begin(), bytes.end());
  });
  if (!decoder) return decoded;
  decoded.frameDuration = decoder->FrameDuration();
  // Nothing takes pictures out of the decoder during these loops, so Frames() is read once at the
  // end. The second loop reads on until no packet is left, so that sound stored after the last
  // picture reaches the sink too.
  while (decoder->DecodePicture()) {
  }
  while (decoder->ReadPacket()) {
  }
  for (const sdl_kit::VideoFrame& frame : decoder->Frames()) {
    decoded.times.push_back(frame.time);
    decoded.pictures.push_back(LumaHash(*frame.frame));
  }
  return decoded;
}

// The reference: the packets as libavformat reads them.
class LibavformatPackets : public sdl_kit::MoviePackets {
 public:
  static std::unique_ptr<LibavformatPackets> Open(const std::string& path) {
    std::unique_ptr<LibavformatPackets> packets(new LibavformatPackets());
    // A failed avformat_open_input leaves format_ null, and avformat_close_input accepts that, so
    // the destructor is right for both failures: nothing opened, or opened but without stream
    // information.
    if (avformat_open_input(&packets->format_, path.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(packets->format_, nullptr) < 0) {
      return nullptr;
    }
    AVFormatContext* f = packets->format_;
    // A missing stream gives a negative error code as its index. Its description then stays empty,
    // Video() or Audio() returns null, and no packet matches the index in Read.
    packets->videoIndex_ = av_find_best_stream(f, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    packets->audioIndex_ =
        av_find_best_stream(f, AVMEDIA_TYPE_AUDIO, -1, packets->videoIndex_, nullptr, 0);
    if (packets->videoIndex_ >= 0) packets->video_ = packets->Describe(packets->videoIndex_);
    if (packets->audioIndex_ >= 0) packets->audio_ = packets->Describe(packets->audioIndex_);
    return packets;
  }
  ~LibavformatPackets() override { avformat_close_input(&format_); }

  const sdl_kit::MovieStream* Video() const override { return video_ ? &*video_ : nullptr; }
  const sdl_kit::MovieStream* Audio() const override { return audio_ ? &*audio_ : nullptr; }
  // On true the packet holds a reference that the caller must release. Packets of other streams
  // are released here, because av_read_frame overwrites the packet without freeing what it held.
  // The end of the file and a read error both give false.
  bool Read(AVPacket& packet, Kind& kind) override {
    while (av_read_frame(format_, &packet) >= 0) {
      if (packet.stream_index == videoIndex_ || packet.stream_index == audioIndex_) {
        kind = packet.stream_index == videoIndex_ ? Kind::Video : Kind::Audio;
        return true;
      }
      av_packet_unref(&packet);
    }
    return false;
  }

 private:
  LibavformatPackets() = default;
  sdl_kit::MovieStream Describe(int index) const {
    AVStream* stream = format_->streams[index];
    sdl_kit::MovieStream described;
    described.codec = stream->codecpar->codec_id;
    described.width = stream->codecpar->width;
    described.height = stream->codecpar->height;
    described.timeBase = stream->time_base;
    described.startTime = stream->start_time;
    // A frame rate has a meaning for pictures alone; a sound stream keeps the default value.
    if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
      described.frameRate = av_guess_frame_rate(format_, stream, nullptr);
    }
    return described;
  }

  AVFormatContext* format_ = nullptr;
  int videoIndex_ = -1;
  int audioIndex_ = -1;
  std::optional<sdl_kit::MovieStream> video_;
  std::optional<sdl_kit::MovieStream> audio_;
};

Decoded DecodeOwnWay(const std::string& path) {
  Decoded decoded = DecodeAll([&path](MovieDecoder::AudioSink sink) {
    return MovieDecoder::Open(path, kMixer, std::move(sink));
  });
  // DecodeAll has destroyed its decoder on return, so nothing from it is still in use when the
  // libraries are closed.
  sdl_kit::CloseFfmpeg();
  return decoded;
}

Decoded DecodeWithLibavformat(const std::string& path) {
  Decoded decoded;
  // The packets are opened by libavformat before MovieDecoder sees them, so FFmpeg is opened
  // explicitly first. If that fails, the result is an empty movie, which the picture counts in the
  // tests catch.
  if (sdl_kit::OpenFfmpeg()) {
    decoded = DecodeAll([&path](MovieDecoder::AudioSink sink) {
      return MovieDecoder::Open(LibavformatPackets::Open(path), kMixer, std::move(sink));
    });
  }
  sdl_kit::CloseFfmpeg();
  return decoded;
}

// container, video and sound are handed to the clip maker as they stand; an empty sound makes a
// silent clip. frames is the number of pictures expected from one second, 30 at 30 a second.
struct Encoding {
  const char* name;
  const char* container;
  const char* video;
  const char* sound;
  int frames;
};

class MovieReaders : public testing::TestWithParam<Encoding> {
 protected:
  TempWorkDir work_;
};

TEST_P(MovieReaders, TheKitsReaderAndLibavformatGiveTheSameMovie) {
  const Encoding& e = GetParam();
  const std::string path = "DATA/clip.mpg";
  test_media::MakeClipEncoded(e.container, path, 1.0, 160, 120, e.video, e.sound);

  const Decoded own = DecodeOwnWay(path);
  const Decoded reference = DecodeWithLibavformat(path);

  // The reference is held to a fixed count first, or two readers that both gave nothing would
  // agree. The sizes must match before the loop indexes both lists with the same i.
  ASSERT_EQ(reference.times.size(), static_cast<std::size_t>(e.frames));
  ASSERT_EQ(own.times.size(), reference.times.size());
  for (std::size_t i = 0; i < own.times.size(); ++i) {
    EXPECT_NEAR(own.times[i], reference.times[i], 1e-6) << "picture " << i;
    // A picture every 30th of a second, from where the earlier of the two streams starts.
    EXPECT_NEAR(own.times[i] - own.times[0], static_cast<double>(i) / 30.0, 1e-3)
        << "picture " << i;
    EXPECT_EQ(own.pictures[i], reference.pictures[i]) << "picture " << i;
  }
  EXPECT_DOUBLE_EQ(own.frameDuration, reference.frameDuration);
  EXPECT_EQ(own.sound.size(), reference.sound.size());
  EXPECT_TRUE(own.sound == reference.sound) << "the same sound, sample for sample";
  // Guards against both readers losing the sound alike: a clip encoded with sound must yield some,
  // and a silent one none.
  EXPECT_EQ(own.sound.empty(), std::string(e.sound).empty());
}

// B-frames are stored in a different order from the one they are shown in, so those clips also
// test that times and pictures come out in display order.
INSTANTIATE_TEST_SUITE_P(
    ProgramStreams, MovieReaders,
    testing::Values(
        Encoding{"Mpeg1WithMp2", "mpeg", "-c:v mpeg1video", "-ac 2 -c:a mp2", 30},
        Encoding{"Mpeg1WithBFramesAsTheGamesMovie", "mpeg", "-c:v mpeg1video -bf 2",
                 "-ac 2 -c:a mp2", 30},
        Encoding{"Mpeg2WithBFrames", "vob", "-c:v mpeg2video -bf 2", "-ac 2 -c:a mp2", 30},
        Encoding{"Mpeg1WithMp3", "mpeg", "-c:v mpeg1video", "-ac 1 -c:a libmp3lame", 30},
        Encoding{"Mpeg1Silent", "mpeg", "-c:v mpeg1video -bf 2", "", 30}),
    [](const testing::TestParamInfo<Encoding>& info) { return std::string(info.param.name); });

// What the kit's reader does not play whole is not played at all, though libavformat reads
// it: DVD sound (AC-3 in private stream 1), H.264 pictures, another container.
TEST_F(MovieReaders, WhatTheKitsReaderDoesNotPlayWholeIsRefused) {
  // This is a plain test on the parameterised fixture, so GetParam must not be called in it; the
  // cases are listed here instead.
  struct Case {
    const char* path;
    const char* container;
    const char* video;
    const char* sound;
  };
  for (const Case& c : {Case{"DATA/dvd.mpg", "vob", "-c:v mpeg2video", "-ac 2 -c:a ac3"},
                        Case{"DATA/h264.mpg", "mpeg", "-c:v libx264", ""},
                        Case{"DATA/clip.avi", "avi", "-c:v mpeg1video", "-ac 2 -c:a mp2"}}) {
    test_media::MakeClipEncoded(c.container, c.path, 0.5, 160, 120, c.video, c.sound);
    // Half a second at 30 pictures a second gives 15. Getting them through libavformat proves that
    // the clip itself is playable, so the null below is a refusal and not the result of a broken
    // file.
    EXPECT_EQ(DecodeWithLibavformat(c.path).times.size(), 15u) << c.path << ", the reference";
    // DecodeWithLibavformat has closed FFmpeg again, so it is opened anew for the kit's reader and
    // closed before the next case.
    ASSERT_TRUE(sdl_kit::OpenFfmpeg());
    EXPECT_EQ(sdl_kit::OpenMoviePackets(c.path), nullptr) << c.path;
    sdl_kit::CloseFfmpeg();
  }
}

}  // namespace
