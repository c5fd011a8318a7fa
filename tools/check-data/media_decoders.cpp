#include "media_decoders.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <fstream>
#include <memory>

#include "platform/common/image_header.h"

namespace {

std::string FileStart(const std::filesystem::path& path, std::size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct FormatCloser {
  void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFreer {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};

}  // namespace

MediaDecoders::MediaDecoders() {
  // No sound card is needed to decode: the dummy driver takes the mixer's output.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_AUDIO) != 0) {
    audioError_ = SDL_GetError();
  } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    audioError_ = Mix_GetError();
  } else {
    audioOpen_ = true;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  Mix_Init(MIX_INIT_OGG);
  av_log_set_level(AV_LOG_QUIET);
}

MediaDecoders::~MediaDecoders() {
  if (audioOpen_) Mix_CloseAudio();
  Mix_Quit();
  IMG_Quit();
  SDL_Quit();
}

MediaDecoders::PictureResult MediaDecoders::DecodePicture(const std::filesystem::path& path) const {
  // The kit's check comes first, as in the game: a decoder takes the size a header declares
  // in full before it finds the picture's data missing.
  using Verdict = kit_internal::PictureFile::Verdict;
  const kit_internal::PictureFile checked = kit_internal::OpenPictureFile(path.c_str());
  switch (checked.verdict) {
    case Verdict::NotRegularFile:
      return {std::nullopt, "cannot be opened as a file"};
    case Verdict::NotPngOrJpeg:
      return {std::nullopt, "no PNG or JPEG header"};
    case Verdict::TooLarge:
      return {std::nullopt, "it declares " + std::to_string(checked.size.width) + "x" +
                                std::to_string(checked.size.height) +
                                " pixels; the game decodes at most " +
                                std::to_string(kit_internal::kMaxPictureSide) + " a side"};
    case Verdict::Decodable:
      break;
  }
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (surface == nullptr) return {std::nullopt, IMG_GetError()};
  Size size{surface->w, surface->h};
  SDL_FreeSurface(surface);
  return {size, ""};
}

std::optional<std::string> MediaDecoders::DecodeSound(const std::filesystem::path& path) const {
  if (!audioOpen_) return "cannot be decoded here: " + audioError_;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) return std::string("does not decode: ") + Mix_GetError();
  const bool silent = chunk->alen == 0;
  Mix_FreeChunk(chunk);
  if (silent) return std::string("holds no sound");
  return std::nullopt;
}

std::optional<std::string> MediaDecoders::CheckWav(const std::filesystem::path& path) const {
  const std::string start = FileStart(path, 12);
  if (start.size() < 12 || start.compare(0, 4, "RIFF") != 0 || start.compare(8, 4, "WAVE") != 0) {
    return std::string("is not a WAV file (no RIFF/WAVE header)");
  }
  return DecodeSound(path);
}

std::optional<std::string> MediaDecoders::CheckOgg(const std::filesystem::path& path) const {
  if (FileStart(path, 4) != "OggS") return std::string("is not an OGG file (no OggS header)");
  // Decoded whole, as a chunk, so that a stream damaged half-way is found too.
  return DecodeSound(path);
}

std::optional<std::string> MediaDecoders::CheckMovie(const std::filesystem::path& path) const {
  AVFormatContext* raw = nullptr;
  if (int e = avformat_open_input(&raw, path.c_str(), nullptr, nullptr); e < 0) {
    return "cannot be opened as a movie: " + AvError(e);
  }
  std::unique_ptr<AVFormatContext, FormatCloser> format(raw);
  if (int e = avformat_find_stream_info(format.get(), nullptr); e < 0) {
    return "has no readable streams: " + AvError(e);
  }
  const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (stream < 0) return std::string("has no video stream");
  const AVCodecParameters* parameters = format->streams[stream]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (codec == nullptr) return std::string("uses a video codec this FFmpeg cannot decode");
  std::unique_ptr<AVCodecContext, CodecFreer> decoder(avcodec_alloc_context3(codec));
  if (!decoder || avcodec_parameters_to_context(decoder.get(), parameters) < 0 ||
      avcodec_open2(decoder.get(), codec, nullptr) < 0) {
    return std::string("video decoder cannot be opened");
  }
  if (parameters->width > 640 || parameters->height > 480) {
    return "is " + std::to_string(parameters->width) + "x" + std::to_string(parameters->height) +
           ": the game plays it at its own size on the 640x480 screen, so it must be no larger";
  }

  std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
  std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
  int frames = 0;
  int errors = 0;
  auto drain = [&] {
    while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) ++frames;
  };
  while (av_read_frame(format.get(), packet.get()) >= 0) {
    if (packet->stream_index == stream) {
      if (avcodec_send_packet(decoder.get(), packet.get()) < 0) ++errors;
      drain();
    }
    av_packet_unref(packet.get());
  }
  avcodec_send_packet(decoder.get(), nullptr);
  drain();
  if (frames == 0) return std::string("has no video frame that decodes");
  if (errors > 0) return "has " + std::to_string(errors) + " damaged video packets";
  return std::nullopt;
}
