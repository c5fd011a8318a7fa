#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Decodes the game's media the way its platform does: pictures with SDL2_image, WAV effects
// and OGG music with SDL2_mixer (on the dummy audio driver, so no sound card is needed), the
// movie with the kit's own reader and decoders. Each check returns what is wrong, or nothing.
class MediaDecoders {
 public:
  MediaDecoders();
  ~MediaDecoders();
  MediaDecoders(const MediaDecoders&) = delete;
  MediaDecoders& operator=(const MediaDecoders&) = delete;

  struct Size {
    int width = 0;
    int height = 0;
  };
  struct PictureResult {
    std::optional<Size> size;  // set when the picture decoded
    std::string error;
  };

  PictureResult DecodePicture(const std::filesystem::path& path) const;
  std::optional<std::string> CheckWav(const std::filesystem::path& path) const;
  std::optional<std::string> CheckOgg(const std::filesystem::path& path) const;
  std::optional<std::string> CheckMovie(const std::filesystem::path& path) const;

 private:
  std::optional<std::string> DecodeSound(const std::filesystem::path& path) const;

  bool audioOpen_ = false;
  std::string audioError_;
};
