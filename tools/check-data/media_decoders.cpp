#include "media_decoders.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

extern "C" {
#include <libavutil/log.h>
}

#include <cstdint>
#include <memory>
#include <span>

#include "platform/common/image_header.h"
#include "platform/common/regular_file.h"
#include "platform/common/system_file.h"
#include "platform/sdl/data_file.h"
#include "platform/sdl/movie/movie_decoder.h"
#include "platform/sdl/movie/program_stream.h"

namespace {

std::string FileStart(const std::string& path, std::size_t count) {
  const kit_internal::FileDescriptor file = kit_internal::OpenRegularFile(path.c_str());
  std::string bytes(count, '\0');
  const std::int64_t got =
      file.IsOpen() ? kit_internal::ReadAt(file.Get(), bytes.data(), count, 0) : 0;
  bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return bytes;
}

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

MediaDecoders::PictureResult MediaDecoders::DecodePicture(const std::string& path) const {
  // The kit's check comes first, as in the game: a decoder takes the size a header declares
  // in full before it finds the picture's data missing.
  using Verdict = kit_internal::PictureFile::Verdict;
  kit_internal::PictureFile checked = kit_internal::OpenPictureFile(path.c_str());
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
  SDL_Surface* surface = IMG_Load_RW(sdl_kit::StreamOf(std::move(checked.file)).release(), 1);
  if (surface == nullptr) return {std::nullopt, IMG_GetError()};
  Size size{surface->w, surface->h};
  SDL_FreeSurface(surface);
  return {size, ""};
}

std::optional<std::string> MediaDecoders::DecodeSound(const std::string& path) const {
  if (!audioOpen_) return "cannot be decoded here: " + audioError_;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(sdl_kit::OpenDataFile(path.c_str()).release(), 1);
  if (chunk == nullptr) return std::string("does not decode: ") + Mix_GetError();
  const bool silent = chunk->alen == 0;
  Mix_FreeChunk(chunk);
  if (silent) return std::string("holds no sound");
  return std::nullopt;
}

std::optional<std::string> MediaDecoders::CheckWav(const std::string& path) const {
  const std::string start = FileStart(path, 12);
  if (start.size() < 12 || start.compare(0, 4, "RIFF") != 0 || start.compare(8, 4, "WAVE") != 0) {
    return std::string("is not a WAV file (no RIFF/WAVE header)");
  }
  return DecodeSound(path);
}

std::optional<std::string> MediaDecoders::CheckOgg(const std::string& path) const {
  if (FileStart(path, 4) != "OggS") return std::string("is not an OGG file (no OggS header)");
  // Decoded whole, as a chunk, so that a stream damaged half-way is found too.
  return DecodeSound(path);
}

namespace {

// Why the game's reader refused a movie, for the author.
std::string WhyNotPlayable(const std::string& path) {
  const kit_internal::FileDescriptor file = kit_internal::OpenRegularFile(path.c_str());
  std::uint8_t start[4] = {};
  if (!file.IsOpen() || kit_internal::ReadAt(file.Get(), start, sizeof start, 0) != sizeof start ||
      !sdl_kit::ProgramStreamReader::StartsLikeOne(start)) {
    return "it is not an MPEG program stream, the only container the game plays";
  }
  sdl_kit::ProgramStreamReader reader([&file](std::span<std::uint8_t> out) -> std::size_t {
    const std::int64_t got = kit_internal::ReadSome(file.Get(), out.data(), out.size());
    return got > 0 ? static_cast<std::size_t>(got) : 0;
  });
  const sdl_kit::ProgramStreamSurvey survey = sdl_kit::SurveyProgramStream(reader);
  if (!survey.video && survey.zeroSizedVideoSeen) {
    return "its pictures declare a width or height of 0, as a side of 4096 pixels (or any "
           "multiple of 4096) comes out in MPEG video's 12-bit size fields: the game plays only "
           "pictures whose header gives their size";
  }
  if (!survey.video && survey.otherVideoSeen) {
    return "its pictures are not MPEG-1 or MPEG-2 video, the only ones the game plays";
  }
  if (!survey.audio && survey.otherSoundSeen) {
    return "its sound is not MPEG audio (layer 1, 2 or 3), the only sound the game plays with a "
           "movie";
  }
  return "no MPEG pictures or sound were found near its start";
}

}  // namespace

std::optional<std::string> MediaDecoders::CheckMovie(const std::string& path) const {
  // Read and decoded by the kit's own code, as the game plays it: a movie passes only if the
  // game plays it. The game shows one larger than the screen shrunk to fit, so its size is free.
  struct FfmpegCloser {
    ~FfmpegCloser() { sdl_kit::CloseFfmpeg(); }
  } closer;
  if (!sdl_kit::OpenFfmpeg()) return std::string("cannot be checked here: FFmpeg did not load");
  std::unique_ptr<sdl_kit::MoviePackets> packets = sdl_kit::OpenMoviePackets(path);
  if (!packets) return "cannot be opened as a movie: " + WhyNotPlayable(path);
  constexpr sdl_kit::MixerFormat kMixer{44100, 2, 1024};
  std::unique_ptr<sdl_kit::MovieDecoder> decoder =
      sdl_kit::MovieDecoder::Open(std::move(packets), kMixer, [](std::span<const std::uint8_t>) {});
  if (!decoder) return std::string("cannot be opened as a movie: its streams do not decode");
  // Pictures are dropped as they come: the whole movie decoded would not fit in memory.
  while (decoder->DecodePicture()) decoder->Frames().clear();
  while (decoder->ReadPacket()) {
  }
  if (decoder->FramesDecoded() == 0) return std::string("has no video frame that decodes");
  if (decoder->DamagedPackets() > 0) {
    return "has " + std::to_string(decoder->DamagedPackets()) + " damaged packets";
  }
  return std::nullopt;
}
