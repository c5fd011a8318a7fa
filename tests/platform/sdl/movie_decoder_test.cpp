// The kit reads MPEG program streams itself and leaves other containers to libavformat. Both
// readers must give the decoder the same movie: the same pictures at the same times and the
// same sound.
#include "platform/sdl/movie/movie_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/common/regular_file.h"
#include "platform/sdl/movie/format_packets.h"
#include "platform/sdl/movie/program_stream_packets.h"
#include "support/temp_work_dir.h"
#include "test_media.h"

namespace {

using sdl_kit::MovieDecoder;

constexpr sdl_kit::MixerFormat kMixer{44100, 2, 1024};

struct Decoded {
  std::vector<double> times;
  std::vector<std::uint64_t> pictures;  // a hash of each picture's luma
  std::vector<std::uint8_t> sound;
  double frameDuration = 0.0;
};

std::uint64_t LumaHash(const AVFrame& frame) {
  std::uint64_t hash = 1469598103934665603ull;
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
  std::unique_ptr<MovieDecoder> decoder = open([&decoded](std::span<const std::uint8_t> bytes) {
    decoded.sound.insert(decoded.sound.end(), bytes.begin(), bytes.end());
  });
  if (!decoder) return decoded;
  decoded.frameDuration = decoder->FrameDuration();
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

Decoded DecodeOwnWay(const std::string& path, bool& formatsLoaded) {
  Decoded decoded = DecodeAll([&path](MovieDecoder::AudioSink sink) {
    return MovieDecoder::Open(path, kMixer, std::move(sink));
  });
  formatsLoaded = sdl_kit::FfmpegFormatsOpen();
  sdl_kit::CloseFfmpeg();
  return decoded;
}

Decoded DecodeWithLibavformat(const std::string& path) {
  Decoded decoded;
  if (sdl_kit::OpenFfmpeg() && sdl_kit::OpenFfmpegFormats()) {
    decoded = DecodeAll([&path](MovieDecoder::AudioSink sink) {
      return MovieDecoder::Open(
          sdl_kit::FormatPackets::Open(kit_internal::OpenRegularFile(path.c_str()), path), kMixer,
          std::move(sink));
    });
  }
  sdl_kit::CloseFfmpeg();
  return decoded;
}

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
  const std::string path = "clip.mpg";
  test_media::MakeClipEncoded(e.container, path, 1.0, 160, 120, e.video, e.sound);

  bool formatsLoaded = true;
  const Decoded own = DecodeOwnWay(path, formatsLoaded);
  EXPECT_FALSE(formatsLoaded) << "a program stream is read without libavformat";
  const Decoded reference = DecodeWithLibavformat(path);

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
  EXPECT_EQ(own.sound.empty(), std::string(e.sound).empty());
}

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

// DVD sound (AC-3 in private stream 1) is beyond the kit's reader: libavformat reads the file,
// and the sound is heard.
TEST_F(MovieReaders, AProgramStreamWithDvdSoundIsLeftToLibavformat) {
  const std::string path = "dvd.mpg";
  test_media::MakeClipEncoded("vob", path, 1.0, 160, 120, "-c:v mpeg2video", "-ac 2 -c:a ac3");
  bool formatsLoaded = false;
  const Decoded decoded = DecodeOwnWay(path, formatsLoaded);
  EXPECT_TRUE(formatsLoaded);
  EXPECT_EQ(decoded.times.size(), 30u);
  EXPECT_GT(decoded.sound.size(), static_cast<std::size_t>(kMixer.BytesPerSecond()) * 9 / 10);
}

}  // namespace
